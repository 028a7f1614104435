#!/usr/bin/env bash
# Makes README's picture of the main window (docs/screenshot.png) from the real
# program: builds it, starts it on a fresh settings file without a display, and
# lets it save its window as it looks after the first start.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${CINDRAL_BUILD_DIR:-$here/build}
out=${1:-$here/docs/screenshot.png}
bash "$here/scripts/build.sh" --target cindral
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
CINDRAL_SETTINGS="$scratch/settings.db" QT_QPA_PLATFORM=offscreen CINDRAL_SCREENSHOT="$out" \
  "$build/cindral" 2>/dev/null
echo "Saved $out"
