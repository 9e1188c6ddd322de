#!/usr/bin/env bash
# The release packages are reproducible: scripts/package.sh builds them once more from scratch,
# in another folder, later, under another umask and time zone, and every file (the three
# programs of each machine, both zips, both installers and SHA256SUMS) must have the same
# SHA-256 as in build/package. When one differs, diffoscope (when installed) shows where.
# Also checks the installers' codes: the same package code and product code in both builds,
# and name-based codes that match the RFC 4122 example.
#   tests/package/reproducible.sh   (after scripts/package.sh)
set -uo pipefail
cd "$(dirname "$0")/../.." || exit 1
top=$PWD
packages=$top/build/package
again=$top/build/package-again
# shellcheck source=tests/package/checks.sh
. tests/package/checks.sh

# The name-based UUID behind the installer codes, against the example of RFC 4122's errata
# (www.example.com in the DNS namespace).
uuid=$(packaging/name_uuid.sh 6ba7b810-9dad-11d1-80b4-00c04fd430c8 www.example.com)
if [ "$uuid" = 2ED6657D-E927-568B-95E1-2665A8AEA6A2 ]; then
    pass "name-based UUIDs as RFC 4122 makes them"
else
    fail "name_uuid.sh gives $uuid for www.example.com, not 2ED6657D-E927-568B-95E1-2665A8AEA6A2"
fi

[ -f "$packages/SHA256SUMS" ] || { echo "reproducible: build/package is empty; run scripts/package.sh first"; exit 1; }
# Packages of another commit would differ in its time and hash, and prove nothing.
stamp=$(od -An -tu4 -j$(($(od -An -tu4 -j60 -N4 "$packages/build-x64/Kelvara.exe") + 8)) -N4 \
    "$packages/build-x64/Kelvara.exe" | tr -d ' ')
if [ "$stamp" != "$(git log -1 --format=%ct)" ]; then
    echo "reproducible: build/package is not of the last commit; run scripts/package.sh first"
    exit 1
fi
rm -rf "$again"
mkdir -p "$again"
# A fresh build: new build folders, no time handed down, the builder's own zone and umask.
if ! (umask 0077 && unset SOURCE_DATE_EPOCH && TZ=Pacific/Kiritimati \
        scripts/package.sh --out "$again" >"$again.log" 2>&1); then
    tail -n 20 "$again.log"
    echo "reproducible: the second build failed (log: $again.log)"
    exit 1
fi

# file_list <folder>: the shipped files, relative to the folder.
file_list() {
    (cd "$1" && ls Kelvara-*.zip Kelvara-*.msi SHA256SUMS build-x64/*.exe build-x86/*.exe) |
        LC_ALL=C sort
}
first=$(file_list "$packages")
second=$(file_list "$again")
if [ "$first" = "$second" ]; then
    pass "both builds made the same files: $(echo $first)"
else
    fail "the builds made different files: $(echo $first) / $(echo $second)"
fi
for file in $first; do
    [ -f "$again/$file" ] || continue
    a=$(sha256sum <"$packages/$file" | cut -c1-64)
    b=$(sha256sum <"$again/$file" | cut -c1-64)
    if [ "$a" = "$b" ]; then
        pass "$file is the same ($a)"
    else
        fail "$file differs: $a / $b"
        if command -v diffoscope >/dev/null; then
            timeout 300 diffoscope --text - "$packages/$file" "$again/$file" | head -n 60
        else
            cmp -l "$packages/$file" "$again/$file" | head -n 20
        fi
    fi
done

# The codes, as Windows Installer reads them: the same in both builds, and none drawn at random.
for msi in $(cd "$packages" && ls Kelvara-*.msi); do
    codes() { # the package code, then the product code, on one line
        {
            msiinfo suminfo "$1" | sed -n 's/^Revision number (UUID): //p'
            msiinfo export "$1" Property | tr -d '\r' | sed -n 's/^ProductCode\t//p'
        } | paste -sd' '
    }
    if [ "$(codes "$packages/$msi")" = "$(codes "$again/$msi")" ]; then
        pass "$msi keeps its package and product codes: $(codes "$packages/$msi")"
    else
        fail "$msi: codes $(codes "$packages/$msi") / $(codes "$again/$msi")"
    fi
done

rm -rf "$again" "$again.log"
echo "reproducible packages: $failures failed"
[ $failures = 0 ]
