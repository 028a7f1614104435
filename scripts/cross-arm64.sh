#!/usr/bin/env bash
# Builds the core, cindral-cli and the core's tests for 64-bit ARM (arm64) with
# Debian's cross compiler, into build-arm64/, and runs under the user-mode
# emulator (qemu-aarch64) the tests that start no thread, each program within a
# time limit: the generator, the passes and substitution, the text runs, the
# pinned ciphertext table, the comparisons with the plain model, the character
# sets, the stored options. A thread does not start under the emulator on
# every machine (a plain std::thread hangs there), so file runs, which read
# and write on threads of their own, are left to the machine's own build: the
# tests take a file run's passes through memory instead. Last the arm64
# cindral-cli encrypts a text, which must give the bytes the machine's own
# build gives.
#
# The vector paths are x86-64 only and are not compiled for arm64; plain char
# is unsigned there, which the ciphertext must not notice.
#
# Installs what it needs when missing (as root or through sudo): the cross
# compiler, qemu, and the arm64 libraries and GoogleTest beside the machine's.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${CINDRAL_BUILD_DIR:-$here/build}-arm64
limit=${CINDRAL_EMULATED_TEST_LIMIT:-900}
bash "$here/scripts/install-deps.sh"

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}
# The arm64 packages come from the same archive as the machine's own; apt only
# reads their lists once arm64 is a foreign architecture of dpkg.
if ! dpkg --print-foreign-architectures | grep -qx arm64; then
  "${sudo_cmd[@]}" dpkg --add-architecture arm64
  "${sudo_cmd[@]}" apt-get update -qq
fi
missing=()
# The programs run against the arm64 libraries of dpkg (the C++ library
# included), where the arm64 loader finds them.
for p in g++-aarch64-linux-gnu libstdc++6:arm64 libsqlite3-dev:arm64 libsodium-dev:arm64 libgtest-dev:arm64 libgmock-dev:arm64; do
  installed "$p" || missing+=("$p")
done
# The emulator: qemu-user on Debian 12 and 13; the static one where only it exists.
if ! command -v qemu-aarch64 >/dev/null && ! command -v qemu-aarch64-static >/dev/null; then
  for p in qemu-user qemu-user-static; do
    if apt-cache show --no-all-versions "$p" >/dev/null 2>&1; then missing+=("$p"); break; fi
  done
fi
if [ ${#missing[@]} -gt 0 ]; then
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
qemu=$(command -v qemu-aarch64 || command -v qemu-aarch64-static)

cmake -S "$here" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$here/cmake/aarch64-linux-gnu.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DCINDRAL_BUILD_GUI=OFF -DCINDRAL_BUILD_BENCH=OFF >/dev/null
tests=(test_engine test_engine_cipher test_engine_text test_charsets test_options)
cmake --build "$build" -j"$(nproc)" --target cindral-cli "${tests[@]}"

# No vector path may reach an arm64 build.
if "${CROSS_NM:-aarch64-linux-gnu-nm}" -C "$build/src/core/libcindral_core.a" 2>/dev/null | grep -qiE 'avx'; then
  echo "FAILED: the arm64 core holds x86 vector code" >&2
  exit 1
fi
file -b "$build/cindral-cli" | grep -q 'ARM aarch64' || { echo "FAILED: cindral-cli is not an arm64 program" >&2; exit 1; }

# Every test of these programs, the ones that compare file runs taking the
# same passes in memory (CINDRAL_TEST_FILE_RUNS_IN_MEMORY) on one thread; the
# pinned table's file cases run so once, in their in-memory suite.
export CINDRAL_TEST_FILE_RUNS_IN_MEMORY=1
declare -A filters=(
  [test_engine]='-*PinnedCiphertext.*/File*'
)
failed=0
total=0
for t in "${tests[@]}"; do
  echo "== arm64, emulated: $t ${filters[$t]:-}"
  status=0
  (cd "$build/tests" && timeout "$limit" "$qemu" "./$t" --gtest_brief=1 ${filters[$t]:+--gtest_filter="${filters[$t]}"}) \
    >"$build/$t.log" 2>&1 || status=$?
  grep -E '^\[( +PASSED| +FAILED|  SKIPPED) +\]|^\[==========\]' "$build/$t.log" || true
  passed=$(sed -n 's/^\[  PASSED  \] \([0-9]*\) tests\?\.$/\1/p' "$build/$t.log")
  total=$((total + ${passed:-0}))
  if [ $status -eq 124 ]; then
    echo "FAILED: $t did not end within $limit s under the emulator" >&2; failed=$((failed + 1))
  elif [ $status -ne 0 ] || [ -z "$passed" ] || [ "$passed" -eq 0 ]; then
    tail -n 40 "$build/$t.log" >&2
    echo "FAILED: $t (exit status $status)" >&2; failed=$((failed + 1))
  fi
done

# cindral-cli itself, on a text, against the machine's own build.
echo "== arm64, emulated: cindral-cli encrypt --text"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
printf 'a key of the arm64 check\n' >"$scratch/key"
head -c 3000 "$here/README.md" >"$scratch/plain"
cli() {
  (cd "$scratch" && CINDRAL_SETTINGS=$scratch/settings.db timeout "$limit" "$@" --text --key-file key <plain)
}
: >"$scratch/settings.db"
if ! cli "$qemu" "$build/cindral-cli" encrypt >"$scratch/arm64.txt"; then
  echo "FAILED: the arm64 cindral-cli could not encrypt a text" >&2; failed=$((failed + 1))
elif cmp -s "$scratch/plain" "$scratch/arm64.txt"; then
  echo "FAILED: the arm64 cindral-cli gave the text back unchanged" >&2; failed=$((failed + 1))
else
  native=${CINDRAL_BUILD_DIR:-$here/build}/cindral-cli
  if [ ! -x "$native" ]; then
    cmake -S "$here" -B "${CINDRAL_BUILD_DIR:-$here/build}" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "${CINDRAL_BUILD_DIR:-$here/build}" -j"$(nproc)" --target cindral-cli
  fi
  cli "$native" encrypt >"$scratch/native.txt"
  if cmp -s "$scratch/native.txt" "$scratch/arm64.txt"; then
    echo "the arm64 ciphertext equals this machine's ($(wc -c <"$scratch/arm64.txt") bytes)"
    total=$((total + 1))
  else
    echo "FAILED: the arm64 cindral-cli's ciphertext differs from this machine's" >&2; failed=$((failed + 1))
  fi
fi

echo "arm64: $total passed, $failed failed"
[ $failed -eq 0 ]
