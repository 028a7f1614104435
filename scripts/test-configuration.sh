#!/usr/bin/env bash
# Builds the core, cindral-cli and their tests in one more build configuration
# and runs those tests there, in a build folder of its own (build-NAME). The
# ciphertext must not depend on the compiler or its options: the pinned
# ciphertext table and the comparisons with the plain model run in each.
#
#   bash scripts/test-configuration.sh NAME...    (or "all")
#
# release        GCC, -O3 -DNDEBUG (what many packagers build)
# sanitize       Clang, AddressSanitizer + UndefinedBehaviorSanitizer, stop at the first report
# debug          GCC, -O0 with assertions
# o3-asserts     GCC, -O3 without -DNDEBUG
# native         GCC, -O3 -march=native
# clang-release  Clang, -O3 -DNDEBUG
# clang-native   Clang, -O3 -march=native
# unsigned-char  GCC, -O3 with plain char unsigned, as on arm64
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/scripts/install-deps.sh"

configure_options() {
  case "$1" in
    release)       echo "-DCMAKE_BUILD_TYPE=Release" ;;
    sanitize)      echo "-DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DCINDRAL_SANITIZE=ON" ;;
    debug)         echo "-DCMAKE_BUILD_TYPE=Debug" ;;
    o3-asserts)    echo "-DCMAKE_BUILD_TYPE=None -DCMAKE_CXX_FLAGS=-O3" ;;
    native)        echo "-DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS=-march=native" ;;
    clang-release) echo "-DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++" ;;
    clang-native)  echo "-DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS=-march=native" ;;
    unsigned-char) echo "-DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS=-funsigned-char" ;;
    *) echo "unknown configuration: $1" >&2; return 1 ;;
  esac
}

names=("$@")
[ "${names[*]:-}" = "all" ] && names=(release sanitize debug o3-asserts native clang-release clang-native unsigned-char)
[ ${#names[@]} -gt 0 ] || { echo "usage: $0 NAME... | all" >&2; exit 2; }

for name in "${names[@]}"; do
  options=$(configure_options "$name")
  build=${CINDRAL_BUILD_DIR:-$here/build}-$name
  echo "== $name: $options"
  # shellcheck disable=SC2086
  cmake -S "$here" -B "$build" $options -DCINDRAL_BUILD_GUI=OFF -DCINDRAL_BUILD_BENCH=OFF >/dev/null
  cmake --build "$build" -j"$(nproc)"
  (cd "$build" && ctest --output-on-failure -j"$(nproc)" --timeout 900)
done
