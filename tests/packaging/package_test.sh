#!/usr/bin/env bash
# Builds the Debian package from the programs of a build folder, checks its
# dependencies, its file list and its control fields, holds it to the
# distribution's own checks (lintian, desktop-file-validate, appstreamcli; each
# runs when installed, as scripts/install-deps.sh does), unpacks it into a
# scratch root and runs the programs from there: cindral-cli tells its version
# and encrypts and decrypts a file, cindral starts headless until its first
# window is painted. The manual pages and the bash completion are checked
# against the options the installed cindral-cli lists, and every place that
# names the version against the package's.
# Usage: package_test.sh BUILD_FOLDER [CPACK]
set -euo pipefail
build=$(cd "$1" && pwd)
cpack=${2:-cpack}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
root=$scratch/root
failures=0
fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
}

# The package.
(cd "$build" && "$cpack" -G DEB -B "$scratch/package") >"$scratch/cpack.log" 2>&1 || {
    cat "$scratch/cpack.log" >&2
    echo "FAILED: cpack could not build the package" >&2
    exit 1
}
debs=("$scratch"/package/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "FAILED: expected one .deb, found: ${debs[*]}" >&2; exit 1; }
deb=${debs[0]}

# Recommends: Qt's own translations, which the window loads with its own.
grep -Eq '(^|, )qt6-translations-l10n( |,|$)' <<<"$(dpkg-deb -f "$deb" Recommends)" \
    || fail "Recommends lacks qt6-translations-l10n: $(dpkg-deb -f "$deb" Recommends)"

# Depends: the shared libraries the programs link, plus the plugins Qt loads at
# run time (the SVG ones from the package of either release that holds them).
# Debian 13 names its Qt core library libqt6core6t64.
# Of each dependency at least one alternative must be a real package of this
# release (all are installed to build).
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 'libqt6core6(t64)?' libsqlite3-0 qt6-qpa-plugins 'qt6-svg-plugins \| libqt6svg6 \(<< 6\.5\)'; do
    grep -Eq "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
while read -r alternatives; do
    found=0
    while read -r name; do
        dpkg-query -W "$name" >/dev/null 2>&1 && found=1
    done < <(tr '|' '\n' <<<"$alternatives" | sed -E 's/\(.*\)//; s/:any//; s/^ +//; s/ +$//' | grep -v '^$')
    [ $found -eq 1 ] || fail "Depends names $alternatives, of which no package is known"
done < <(tr ',' '\n' <<<"$depends" | grep -v '^ *$')

# The files, exactly: nothing missing and nothing stray (no test program).
expected="./usr/bin/cindral
./usr/bin/cindral-cli
./usr/share/applications/cindral.desktop
./usr/share/bash-completion/completions/cindral-cli
./usr/share/cindral/help.html
./usr/share/doc/cindral/changelog.gz
./usr/share/doc/cindral/copyright
./usr/share/icons/hicolor/scalable/apps/cindral.svg
./usr/share/man/man1/cindral-cli.1.gz
./usr/share/man/man1/cindral.1.gz
./usr/share/metainfo/com.quorvane.cindral.metainfo.xml"
# The help page in every language the source tree has it in, beside help.html.
source=$(cd "$(dirname "$0")/../.." && pwd)
for page in "$source"/docs/help.*.html; do
    [ -f "$page" ] && expected+=$'\n'"./usr/share/cindral/$(basename "$page")"
done
expected=$(sort <<<"$expected")
actual=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sort)
[ "$actual" = "$expected" ] || fail "the package's files differ:
$(diff <(echo "$expected") <(echo "$actual"))"

# The maintainer is the one the build was configured with.
configured=$(sed -n 's/^CINDRAL_PACKAGE_MAINTAINER:[A-Z]*=//p' "$build/CMakeCache.txt")
maintainer=$(dpkg-deb -f "$deb" Maintainer)
[ -n "$configured" ] && [ "$maintainer" = "$configured" ] \
    || fail "the package's maintainer '$maintainer' is not the configured '$configured'"

# The distribution's own checks: no error and no warning (informational tags
# are allowed). A failure lists every tag.
if command -v lintian >/dev/null; then
    status=0
    lintian --fail-on error,warning "$deb" >"$scratch/lintian.log" 2>&1 || status=$?
    if [ $status -eq 2 ]; then
        cat "$scratch/lintian.log" >&2
        fail "lintian reports errors or warnings on the package"
    elif [ $status -ne 0 ]; then
        cat "$scratch/lintian.log" >&2
        fail "lintian could not check the package (exit status $status)"
    fi
else
    echo "lintian is not installed: the package's Debian checks were skipped" >&2
fi

dpkg-deb -x "$deb" "$root"
cli=$root/usr/bin/cindral-cli
version=$(dpkg-deb -f "$deb" Version)

# The menu entry: valid without even a hint, and it hands the files a file
# manager opens with Cindral to the program.
desktop=$root/usr/share/applications/cindral.desktop
grep -qx 'Categories=System;Security;' "$desktop" || fail "the desktop entry lacks Categories=System;Security;"
grep -qx 'Exec=cindral %F' "$desktop" || fail "the desktop entry does not start cindral with the chosen files"
for key in Name Comment Icon; do
    grep -q "^$key=" "$desktop" || fail "the desktop entry lacks $key"
done
if command -v desktop-file-validate >/dev/null; then
    report=$(desktop-file-validate "$desktop" 2>&1) && [ -z "$report" ] \
        || fail "desktop-file-validate finds fault with the desktop entry: $report"
else
    echo "desktop-file-validate is not installed: the desktop entry's check was skipped" >&2
fi

# The AppStream metadata: valid, launching the package's desktop entry, its
# newest release the package's version.
metainfo=$root/usr/share/metainfo/com.quorvane.cindral.metainfo.xml
grep -q '<launchable type="desktop-id">cindral.desktop</launchable>' "$metainfo" \
    || fail "the AppStream metadata does not launch cindral.desktop"
homepage=$(sed -n 's/^CINDRAL_HOMEPAGE_URL:[A-Z]*=//p' "$build/CMakeCache.txt")
[ -n "$homepage" ] && grep -qF "<url type=\"homepage\">$homepage</url>" "$metainfo" \
    || fail "the AppStream metadata does not name the configured home page '$homepage'"
newest=$(grep -o '<release version="[^"]*"' "$metainfo" | head -1 | cut -d'"' -f2)
[ "$newest" = "$version" ] || fail "the AppStream metadata's newest release is '$newest', the package's version $version"
if command -v appstreamcli >/dev/null; then
    report=$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1) \
        || fail "appstreamcli refuses the AppStream metadata: $report"
else
    echo "appstreamcli is not installed: the AppStream metadata's check was skipped" >&2
fi

# The version, from the build's one version number, wherever it is named (the
# manual pages and cindral-cli --version follow).
changelogVersion=$(zcat "$root/usr/share/doc/cindral/changelog.gz" | dpkg-parsechangelog -l - -S Version)
[ "$changelogVersion" = "$version" ] || fail "the changelog's newest entry is $changelogVersion, the package's version $version"

# The installed cindral-cli: its version, then on a file: encrypt, decrypt,
# compare. Run inside the scratch folder with its own settings file, so nothing
# lands elsewhere.
mkdir "$scratch/files" "$scratch/home"
chmod 700 "$scratch/home"
cd "$scratch/files"
export CINDRAL_SETTINGS=$scratch/files/settings.db
# A settings file that is named must exist; an empty one holds the defaults.
(umask 077 && : >"$CINDRAL_SETTINGS")
export XDG_CONFIG_HOME=$scratch/home XDG_CACHE_HOME=$scratch/home XDG_DATA_HOME=$scratch/home XDG_RUNTIME_DIR=$scratch/home
status=0
said=$("$cli" --version 2>&1) || status=$?
[ $status -eq 0 ] && [ "$(head -n 1 <<<"$said")" = "cindral-cli (Cindral) $version" ] \
    || fail "cindral-cli --version says '$said' with exit status $status, not 'cindral-cli (Cindral) $version'"
# The window program answers --version before it looks for a display.
status=0
said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/cindral" --version 2>&1) || status=$?
[ $status -eq 0 ] && [ "$said" = "Cindral $version" ] \
    || fail "cindral --version says '$said' with exit status $status, not 'Cindral $version'"

head -c 300000 /dev/urandom >plain.bin
printf 'a key of the packaging test\n' >key.txt
if "$cli" encrypt --key-file key.txt plain.bin -o crypt.bin \
    && "$cli" decrypt --key-file key.txt crypt.bin -o back.bin; then
    [ "$(stat -c %s crypt.bin)" -eq 300000 ] || fail "the encrypted file does not keep the plain file's size"
    cmp -s plain.bin crypt.bin && fail "the encrypted file equals the plain file"
    cmp -s plain.bin back.bin || fail "the decrypted file differs from the plain file"
else
    fail "the installed cindral-cli could not encrypt and decrypt a file"
fi
[ -z "$(ls *.tmp 2>/dev/null)" ] || fail "a file run left temporary files behind"

# The installed window program, headless, until its first window is painted:
# the picture it then saves ends it.
rm -f "$CINDRAL_SETTINGS"
status=0
QT_QPA_PLATFORM=offscreen CINDRAL_STARTUP_REPORT=1 CINDRAL_SCREENSHOT=$scratch/first.png \
    timeout 60 "$root/usr/bin/cindral" 2>"$scratch/window.log" || status=$?
if [ $status -ne 0 ] || ! grep -q 'first painted window' "$scratch/window.log" || [ ! -s "$scratch/first.png" ]; then
    cat "$scratch/window.log" >&2
    fail "the installed cindral did not show its first window (exit status $status)"
fi

# Every option the installed cindral-cli lists is in its manual page and in
# the completion.
options=$("$cli" --help | grep -oE "(^|[][ ,|'])--?[a-z][a-z-]*" | grep -oE -- '--?[a-z][a-z-]*' | sort -u)
[ -n "$options" ] || fail "no options found in cindral-cli --help"
grep -qx -- --version <<<"$options" || fail "cindral-cli --help does not list --version"
pages=$root/usr/share/man/man1
zcat "$pages/cindral-cli.1.gz" >"$scratch/cindral-cli.1"
zcat "$pages/cindral.1.gz" >"$scratch/cindral.1"
completion=$root/usr/share/bash-completion/completions/cindral-cli
for option in $options; do
    grep -q -- "$(sed 's/-/\\\\-/g' <<<"$option")" "$scratch/cindral-cli.1" || fail "the man page lacks $option"
    grep -qE -- "(^|[ '])$option( |'|$)" "$completion" || fail "the completion lacks $option"
done
# The window program's page: its options and the environment it reads.
for name in 'FILE' '\\-\\-version' '\\-\\-help' CINDRAL_SETTINGS XDG_CONFIG_HOME QT_QPA_PLATFORM settings.db; do
    grep -q -- "$name" "$scratch/cindral.1" || fail "the man page of cindral lacks $name"
done
for name in cindral cindral-cli; do
    grep -q "^\.TH [A-Z-]* 1 \"[^\"]*\" \"Cindral $version\"" "$scratch/$name.1" \
        || fail "the man page of $name does not name version $version"
    if command -v man >/dev/null; then
        found=$(MANPATH=$root/usr/share/man man -w "$name" 2>/dev/null) || true
        [ "$found" = "$pages/$name.1.gz" ] || fail "man does not find $name in the installed tree (found '$found')"
    fi
    if command -v groff >/dev/null; then
        warnings=$(groff -man -ww -z "$scratch/$name.1" 2>&1)
        [ -z "$warnings" ] || fail "the man page of $name has formatting faults: $warnings"
    fi
done

# The completion: commands, each command's options, option values, file names.
touch 'a file.txt' another.txt
while IFS='|' read -r words want; do
    eval "line=($words)"
    got=$(bash -c '
        source "$1"; shift
        COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1))
        _cindral_cli
        printf "%s\n" "${COMPREPLY[@]}" | sort | paste -sd " "' _ "$completion" "${line[@]}")
    [ "$got" = "$want" ] || fail "completing '$words': got '$got', expected '$want'"
done <<'EOF'
cindral-cli ''|--help --version decrypt encrypt help keys
cindral-cli en|encrypt
cindral-cli encrypt --key-f|--key-file
cindral-cli decrypt --st|--static
cindral-cli keys --|--help --password-file --settings --version
cindral-cli encrypt --level s|some
cindral-cli encrypt --level = f|full
cindral-cli encrypt --level=n|--level=none
cindral-cli decrypt --key-file an|another.txt
cindral-cli encrypt --set a|a file.txt all another.txt
cindral-cli encrypt --in-place a|a file.txt another.txt
cindral-cli encrypt -- --t|
EOF

[ $failures -eq 0 ] || { echo "$failures check(s) failed" >&2; exit 1; }
echo "The package installs and runs: $(basename "$deb")"
