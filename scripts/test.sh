#!/usr/bin/env bash
# Builds Cindral and runs every test through CTest.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${CINDRAL_BUILD_DIR:-$here/build}
bash "$here/scripts/build.sh"
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)" --timeout 600
