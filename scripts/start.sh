#!/usr/bin/env bash
# Builds Cindral and starts the window program.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${CINDRAL_BUILD_DIR:-$here/build}
bash "$here/scripts/build.sh"
if [ -x "$build/cindral" ]; then
  if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "cindral: no display is available (DISPLAY and WAYLAND_DISPLAY are unset)." >&2
    echo "Run it on a desktop, or in a virtual one: xvfb-run $build/cindral" >&2
    exit 1
  fi
  exec "$build/cindral" "$@"
fi
exec "$build/cindral-cli" --help
