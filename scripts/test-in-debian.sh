#!/usr/bin/env bash
# Runs the README's test command, as root, on another Debian release: in a
# minimal tree of that release made with debootstrap, then builds the Debian
# package there, installs it with apt and holds it to lintian and appstreamcli.
#
#   bash scripts/test-in-debian.sh RELEASE      (trixie, bookworm, ...)
#
# The tree is kept between runs in build-debian-RELEASE/ (made again when it
# is missing or does not start), and so are the build folders inside it, so a
# second run only builds what changed. Packages come from the Debian archive
# that this machine's own apt sources name (CINDRAL_DEBIAN_MIRROR chooses
# another). Needs root: it mounts /proc, /dev and /sys into the tree, in a
# mount namespace of its own, so that no mount outlives the run however it
# ends. A run that finds another one working on the same tree waits for it.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)

usage() {
  echo "usage: $0 RELEASE   (a Debian release's code name, e.g. trixie)" >&2
  exit 2
}

# ---------------------------------------------------------------------------
# Inside the tree: what a user of that release does with the checkout.
if [ "${1:-}" = --inside ]; then
  release=${2:?}
  cd "$here"
  bash scripts/test.sh

  echo "== the package, built and installed on $release"
  rm -rf build/package
  (cd build && cpack -G DEB -B package >/dev/null)
  debs=(build/package/*.deb)
  [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "expected one package, found: ${debs[*]}" >&2; exit 1; }
  deb=$(realpath "${debs[0]}")
  echo "-- lintian $(basename "$deb")"
  lintian --fail-on error,warning "$deb"
  # apt has to bring in the plugins that draw the icons by itself: take the
  # package that holds them away first (the build installed it).
  plugin='*/qt6/plugins/imageformats/libqsvg.so'
  plugins=$(dpkg -S "$plugin" | cut -d: -f1 | head -n 1)
  export DEBIAN_FRONTEND=noninteractive
  apt-get remove -y -qq "$plugins" >/dev/null
  apt-get install -y -qq "$deb" >/dev/null
  holder=$(dpkg -S "$plugin" 2>/dev/null | cut -d: -f1 | head -n 1) ||
    { echo "installing the package did not bring Qt's SVG plugin back" >&2; exit 1; }
  echo "-- installed with apt: $(dpkg-query -W -f='${Package} ${Version}' cindral); Qt's SVG plugin from $holder"
  echo "-- appstreamcli validate --pedantic"
  appstreamcli validate --no-net --pedantic /usr/share/metainfo/com.quorvane.cindral.metainfo.xml
  cindral --version
  cindral-cli --version | head -n 1
  # The installed window, headless, with a settings file of its own: it saves
  # a picture of itself when first painted and ends.
  scratch=$(mktemp -d)
  picture=$here/build/window-$release.png
  XDG_CONFIG_HOME=$scratch XDG_RUNTIME_DIR=$scratch QT_QPA_PLATFORM=offscreen \
    CINDRAL_SCREENSHOT=$picture timeout 60 cindral
  rm -rf "$scratch"
  [ -s "$picture" ] || { echo "the installed cindral saved no picture of its window" >&2; exit 1; }
  apt-get purge -y -qq cindral >/dev/null
  echo "The package installs and runs on $release; its window: $picture"
  exit 0
fi

# ---------------------------------------------------------------------------
# On this machine.
[ $# -eq 1 ] && [[ $1 =~ ^[a-z]+$ ]] || usage
release=$1
area=$here/build-debian-$release
tree=$area/root
[ "$(id -u)" -eq 0 ] || { echo "$0 needs root (debootstrap, chroot and mounts)" >&2; exit 1; }

# The Debian archive of this machine's apt sources: the first "deb" source
# that carries the release this machine runs, in the one-line form or deb822.
archive_address() {
  local codename files=()
  codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
  [ -n "$codename" ] || return 0
  [ -f /etc/apt/sources.list ] && files+=(/etc/apt/sources.list)
  for f in /etc/apt/sources.list.d/*.list; do [ -f "$f" ] && files+=("$f"); done
  {
    for f in "${files[@]}"; do
      sed -E 's/#.*//' "$f" | awk -v c="$codename" '
        $1 == "deb" {
          i = 2
          if ($i ~ /^\[/) { while (i <= NF && $i !~ /\]$/) i++; i++ }
          if ($(i + 1) == c) print $i
        }'
    done
    for f in /etc/apt/sources.list.d/*.sources; do
      [ -f "$f" ] || continue
      awk -v c="$codename" '
        function flush(   n, i, s, u) {
          if (types ~ /(^|[ \t])deb([ \t]|$)/ && tolower(enabled) != "no") {
            n = split(suites, s, /[ \t]+/)
            for (i = 1; i <= n; i++) if (s[i] == c) { split(uris, u, /[ \t]+/); print u[1]; break }
          }
          types = uris = suites = enabled = ""
        }
        /^#/ { next }
        /^[ \t]*$/ { flush(); next }
        tolower($1) == "types:" { sub(/^[^:]*:[ \t]*/, ""); types = $0; next }
        tolower($1) == "uris:" { sub(/^[^:]*:[ \t]*/, ""); uris = $0; next }
        tolower($1) == "suites:" { sub(/^[^:]*:[ \t]*/, ""); suites = $0; next }
        tolower($1) == "enabled:" { sub(/^[^:]*:[ \t]*/, ""); enabled = $0; next }
        END { flush() }' "$f"
    done
  } | grep -E '^(https?|file):' | head -n 1
}

mounted_under() {
  awk -v t="$1" '$2 == t || index($2, t "/") == 1' /proc/self/mounts | grep -q .
}

if [ "${CINDRAL_IN_MOUNT_NAMESPACE:-}" != 1 ]; then
  mkdir -p "$area"
  exec 9>>"$area/lock"
  if ! flock -n 9; then
    echo "Another run is using $tree; waiting for it to end."
    flock 9
  fi
  # The lock stays with file descriptor 9 through the namespace.
  exec env CINDRAL_IN_MOUNT_NAMESPACE=1 unshare --mount --propagation private bash "$0" "$release"
fi

command -v debootstrap >/dev/null || {
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap >/dev/null ||
    { apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap >/dev/null; }
}

# The tree: made once, kept while it starts a shell.
if [ -f "$tree/.cindral-tree" ] && chroot "$tree" /bin/true 2>/dev/null; then
  echo "== Debian $release: the tree in $tree"
else
  mirror=${CINDRAL_DEBIAN_MIRROR:-$(archive_address)}
  [ -n "$mirror" ] || { echo "No Debian archive found in this machine's apt sources; set CINDRAL_DEBIAN_MIRROR" >&2; exit 1; }
  for path in "$tree" "$tree.new"; do
    mounted_under "$path" && { echo "Something is mounted under $path; not removing it" >&2; exit 1; }
    rm -rf "$path"
  done
  echo "== Debian $release: making a minimal tree from $mirror"
  debootstrap --variant=minbase "$release" "$tree.new" "$mirror" >"$area/debootstrap.log" 2>&1 || {
    tail -n 20 "$area/debootstrap.log" >&2
    [ -f "$tree.new/debootstrap/debootstrap.log" ] && tail -n 20 "$tree.new/debootstrap/debootstrap.log" >&2
    echo "debootstrap could not make the tree (log: $area/debootstrap.log)" >&2
    exit 1
  }
  touch "$tree.new/.cindral-tree"
  mv "$tree.new" "$tree"
fi
cp /etc/resolv.conf "$tree/etc/resolv.conf" 2>/dev/null || true

# The checkout as it is (tracked and new files, without what git ignores);
# the build folders in the tree stay, so the build there is incremental.
source_dir=$tree/src/cindral
mkdir -p "$source_dir"
find "$source_dir" -mindepth 1 -maxdepth 1 ! -name 'build*' -exec rm -rf {} +
if git -C "$here" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  (cd "$here" && git ls-files -z --cached --others --exclude-standard |
    tar --null -T - --ignore-failed-read -c -f -) | tar -x -C "$source_dir"
else
  tar -C "$here" --exclude='./build*' --exclude=./.git -c -f - . | tar -x -C "$source_dir"
fi

unmount_all() {
  for point in sys dev proc; do
    mountpoint -q "$tree/$point" && umount -R -l "$tree/$point"
  done
  return 0
}
trap unmount_all EXIT
mount -t proc proc "$tree/proc"
mount --rbind /dev "$tree/dev"
mount --rbind /sys "$tree/sys"

echo "== Debian $release: bash scripts/test.sh"
chroot "$tree" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM="${TERM:-dumb}" CI="${CI:-}" \
  PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
  bash /src/cindral/scripts/test-in-debian.sh --inside "$release" </dev/null
echo "== Debian $release: passed"
