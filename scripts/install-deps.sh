#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Cindral need,
# only when one of them is missing. Runs as root or through sudo, on Debian 12
# and 13. With the argument "bench" it also installs the programs the
# benchmarks compare cindral-cli with (bench/run.sh asks for them; the tests
# do not need them).
#
# Where the releases name a thing differently, an entry lists the names
# "first|second", the preferred first: the first name apt knows is the one
# installed. "@CLANG@" stands for the major version of the clang that apt
# would install.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-qpa-plugins libgl-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  # Qt draws the window's icons with its SVG plugins, which Debian 13 ships
  # apart from the SVG library.
  'qt6-svg-plugins|libqt6svg6'
  libsqlite3-dev sqlite3
  libsodium-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  # The sanitizers' run-time library of the installed clang.
  clang 'libclang-rt-dev|libclang-rt-@CLANG@-dev'
  xvfb xauth openssl dpkg-dev file binutils desktop-file-utils
  lintian appstream
  acl
)

if [ "${1:-}" = bench ]; then
  packages+=(age)
fi

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive

installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}

# apt knows nothing before its first update; a fresh machine may have no lists.
updated=0
read_lists() {
  if [ $updated -eq 0 ] && ! compgen -G '/var/lib/apt/lists/*_Packages*' >/dev/null; then
    "${sudo_cmd[@]}" apt-get update -qq
    updated=1
  fi
}

known() {
  apt-cache show --no-all-versions "$1" >/dev/null 2>&1
}

clang_major() {
  apt-cache depends clang 2>/dev/null | sed -n 's/^ *Depends: clang-\([0-9][0-9]*\)$/\1/p' | head -n 1
}

# The name of an entry on this release: the first alternative when it is
# installed (no question to apt then), else the first one apt knows.
resolve() {
  local entry=$1 names name
  IFS='|' read -r -a names <<<"$entry"
  if [ ${#names[@]} -eq 1 ]; then echo "$entry"; return; fi
  installed "${names[0]}" && { echo "${names[0]}"; return; }
  read_lists
  for name in "${names[@]}"; do
    if [[ $name == *@CLANG@* ]]; then
      local major
      major=$(clang_major)
      [ -n "$major" ] || continue
      name=${name//@CLANG@/$major}
    fi
    known "$name" && { echo "$name"; return; }
  done
  echo "No package of this Debian release provides any of: ${names[*]}" >&2
  return 1
}

missing=()
for entry in "${packages[@]}"; do
  name=$(resolve "$entry")
  installed "$name" || missing+=("$name")
done
[ ${#missing[@]} -eq 0 ] && exit 0

# Refresh the lists unless this run just fetched them.
[ $updated -eq 1 ] || "${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
