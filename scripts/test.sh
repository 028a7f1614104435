#!/usr/bin/env bash
# Builds Cindral and runs every test through CTest: the default build with the
# windows, then the core and cindral-cli again as a packager's -O3 build and
# under the address and undefined-behaviour sanitizers, which must all give
# the same ciphertexts.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${CINDRAL_BUILD_DIR:-$here/build}
bash "$here/scripts/build.sh"
(cd "$build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)" --timeout 600)
bash "$here/scripts/test-configuration.sh" release sanitize
