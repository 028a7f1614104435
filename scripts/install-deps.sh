#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Cindral need,
# only when one of them is missing. Runs as root or through sudo. With the
# argument "bench" it also installs the programs the benchmarks compare
# cindral-cli with (bench/run.sh asks for them; the tests do not need them).
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-qpa-plugins libqt6svg6 libgl-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libsqlite3-dev sqlite3
  libsodium-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  xvfb xauth openssl dpkg-dev file binutils desktop-file-utils
  lintian appstream
  acl
)

if [ "${1:-}" = bench ]; then
  packages+=(age)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
