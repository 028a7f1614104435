#!/usr/bin/env bash
# Builds the benchmarks in Release and runs them one after the other: the
# engine's (the bare generator loop, the engine in memory, also on each of its
# paths, and on a file, texts under the default text options, openssl and cp on
# the same file, the generator's warm-up, the peak memory of a cindral-cli file
# run), then the file runs' (a file run against its parts, cindral-cli against
# age and openssl with their output flushed, a batch on two threads against
# one, the peak memory of a file run and of a batch), then the key store's (the
# derivation of the password's key, its time and memory, cindral-cli keys on
# plain and protected pairs, the key-length test of the keys dialog).
# CINDRAL_BENCH_MIB, CINDRAL_BENCH_PEAK_MIB and CINDRAL_BENCH_TEXT_MB change the
# sizes (256 and 1024 MiB, 10 million bytes), CINDRAL_BENCH_BATCH_MIB the
# batch's files (64) and CINDRAL_BENCH_ROUNDS the runs taken of each file-run
# figure (5); CINDRAL_BENCH_MEMORY_ONLY=1 leaves out the engine's runs on disk;
# CINDRAL_ENGINE_PATH=scalar|avx2 caps the engine's path.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${CINDRAL_BENCH_BUILD_DIR:-$here/build-cli-release}
export CCACHE_NOHASHDIR=true
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCINDRAL_BUILD_TESTS=OFF -DCINDRAL_BUILD_GUI=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target EngineBench FileRunBench KeyStoreBench cindral-cli >/dev/null
command -v openssl >/dev/null || { echo "openssl is missing: run scripts/install-deps.sh" >&2; exit 1; }
command -v age >/dev/null || bash "$here/scripts/install-deps.sh" bench
"$build/bench/EngineBench"
"$build/bench/FileRunBench"
"$build/bench/KeyStoreBench"
