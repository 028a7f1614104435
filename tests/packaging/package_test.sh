#!/usr/bin/env bash
# Builds the Debian package from the programs of a build folder, checks its
# dependencies and its file list, unpacks it into a scratch root and runs the
# programs from there: cindral-cli encrypts and decrypts a file, cindral starts
# headless until its first window is painted. The man page and the bash
# completion are checked against the options the installed cindral-cli lists.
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

# Depends: the shared libraries the programs link, plus the plugins Qt loads at
# run time; every name must be a real package (all are installed to build).
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 libqt6core6 libsqlite3-0 libqt6svg6 qt6-qpa-plugins; do
    grep -Eq "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
while read -r name; do
    dpkg-query -W "$name" >/dev/null 2>&1 || fail "Depends names $name, which is no known package"
done < <(tr ',|' '\n\n' <<<"$depends" | sed -E 's/\(.*\)//; s/:any//; s/^ +//; s/ +$//' | grep -v '^$')

# The files, exactly: nothing missing and nothing stray (no test program).
expected="./usr/bin/cindral
./usr/bin/cindral-cli
./usr/share/applications/cindral.desktop
./usr/share/bash-completion/completions/cindral-cli
./usr/share/cindral/help.html
./usr/share/icons/hicolor/scalable/apps/cindral.svg
./usr/share/man/man1/cindral-cli.1"
actual=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sort)
[ "$actual" = "$expected" ] || fail "the package's files differ:
$(diff <(echo "$expected") <(echo "$actual"))"

dpkg-deb -x "$deb" "$root"
cli=$root/usr/bin/cindral-cli

desktop=$root/usr/share/applications/cindral.desktop
grep -qx 'Categories=Utility;Security;' "$desktop" || fail "the desktop entry lacks Categories=Utility;Security;"
for key in Name Comment Icon Exec; do
    grep -q "^$key=" "$desktop" || fail "the desktop entry lacks $key"
done
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate --no-hints "$desktop" || fail "desktop-file-validate refuses the desktop entry"
fi

# The installed cindral-cli on a file: encrypt, decrypt, compare. Run inside the
# scratch folder with its own settings file, so nothing lands elsewhere.
mkdir "$scratch/files" "$scratch/home"
chmod 700 "$scratch/home"
cd "$scratch/files"
export CINDRAL_SETTINGS=$scratch/files/settings.db
export XDG_CONFIG_HOME=$scratch/home XDG_CACHE_HOME=$scratch/home XDG_DATA_HOME=$scratch/home XDG_RUNTIME_DIR=$scratch/home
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

# Every option the installed cindral-cli lists is in the man page and in the
# completion.
options=$("$cli" --help | grep -oE "(^|[][ ,|'])--?[a-z][a-z-]*" | grep -oE -- '--?[a-z][a-z-]*' | sort -u)
[ -n "$options" ] || fail "no options found in cindral-cli --help"
page=$root/usr/share/man/man1/cindral-cli.1
completion=$root/usr/share/bash-completion/completions/cindral-cli
for option in $options; do
    grep -q -- "$(sed 's/-/\\\\-/g' <<<"$option")" "$page" || fail "the man page lacks $option"
    grep -qE -- "(^|[ '])$option( |'|$)" "$completion" || fail "the completion lacks $option"
done
if command -v man >/dev/null; then
    found=$(MANPATH=$root/usr/share/man man -w cindral-cli 2>/dev/null) || true
    [ "$found" = "$page" ] || fail "man does not find cindral-cli in the installed tree (found '$found')"
fi
if command -v groff >/dev/null; then
    warnings=$(groff -man -ww -z "$page" 2>&1)
    [ -z "$warnings" ] || fail "the man page has formatting faults: $warnings"
fi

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
cindral-cli ''|--help decrypt encrypt help keys
cindral-cli en|encrypt
cindral-cli encrypt --key-f|--key-file
cindral-cli decrypt --st|--static
cindral-cli keys --|--help --password-file --settings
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
