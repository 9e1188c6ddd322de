#!/usr/bin/env bash
# The winget manifests of the release in build/package (scripts/winget_manifest.sh, run by
# scripts/package.sh), read with a real YAML reader (PyYAML) and held against the installers:
# each installer's SHA-256, product and upgrade codes, version, name, publisher, language and
# scope are read here from the MSI itself; the fields manifest schema 1.12.0 requires, each
# value in its domain, one PackageIdentifier and PackageVersion in all three files, and the
# checks shown to find each of a table of spoilt copies (tests/package/winget_check.py).
# Then the script: the same installers give the same bytes later, in another time zone, umask
# and order; KELVARA_DOWNLOAD_URL puts the installers' address in; installers that show another
# version in Apps and features get a DisplayVersion; and installers that are not one per-machine
# release, or an address that is not https, are refused with a word and no manifest.
#   tests/package/winget.sh   (after scripts/package.sh)
set -uo pipefail
cd "$(dirname "$0")/../.." || exit 1
top=$PWD
packages=$top/build/package
# shellcheck source=tests/package/checks.sh
. tests/package/checks.sh

# Debian's Python, where python3-yaml installs: another python3 first on the PATH may lack it.
scripts/deps.sh python3 python3-yaml msitools faketime
python=/usr/bin/python3

declare -A msi=([x64]="$packages/Kelvara-$version-x64.msi" [x86]="$packages/Kelvara-$version-x86.msi")
for arch in x64 x86; do
    [ -f "${msi[$arch]}" ] || { echo "winget: ${msi[$arch]} is missing; run scripts/package.sh first"; exit 1; }
done
# The manifests' folder in the community repository's layout.
layout=manifests/q/QuorvaneSoftware/Kelvara/$version
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# checks <winget_check.py's arguments...>: its lines shown, its failures counted here.
checks() {
    local output status
    output=$("$python" tests/package/winget_check.py "$@" 2>&1)
    status=$?
    echo "$output"
    failures=$((failures + $(grep -c '^FAIL' <<<"$output")))
    if [ $status != 0 ] && ! grep -q '^FAIL' <<<"$output"; then
        fail "winget_check.py ended with $status"
    fi
}
# spoilt <copy> <msi> <sed expression>: a copy of the installer whose Property table the
# expression changed.
spoilt() {
    local folder
    folder=$(mktemp -d -p "$work")
    cp "$2" "$1"
    msiinfo export "$1" Property | sed "$3" >"$folder/Property.idt"
    msibuild "$1" -i "$folder/Property.idt"
}

# --- what scripts/package.sh made ------------------------------------------------------------
echo "== the release's manifests"
check "scripts/package.sh wrote the manifests in build/package/winget/$layout" \
    [ -d "$packages/winget/$layout" ]
[ -d "$packages/winget/$layout" ] && checks --manifests "$packages/winget/$layout" --version "$version" \
    --msi "x64=${msi[x64]}" --msi "x86=${msi[x86]}" --mutations

# --- the same installers again ---------------------------------------------------------------
(umask 0077 && TZ=Pacific/Kiritimati faketime -f '+400d' \
    scripts/winget_manifest.sh --out "$work/again" "$version" "${msi[x86]}" "${msi[x64]}" >/dev/null)
check "the same installers, 400 days later, in another zone, umask and order: the same bytes" \
    diff -r "$packages/winget" "$work/again"

echo "== the installers' address given"
KELVARA_DOWNLOAD_URL="https://downloads.example.com/kelvara/$version/" \
    scripts/winget_manifest.sh --out "$work/published" "$version" "${msi[x64]}" "${msi[x86]}" >/dev/null
checks --manifests "$work/published/$layout" --version "$version" \
    --msi "x64=${msi[x64]}" --msi "x86=${msi[x86]}" --url-base "https://downloads.example.com/kelvara/$version"

echo "== installers that show another version in Apps and features"
for arch in x64 x86; do
    spoilt "$work/Kelvara-$version-$arch.msi" "${msi[$arch]}" 's/^ProductVersion\t[^\r]*/ProductVersion\t1.0.1/'
done
scripts/winget_manifest.sh --out "$work/shown" "$version" "$work"/Kelvara-"$version"-*.msi >/dev/null
checks --manifests "$work/shown/$layout" --version "$version" \
    --msi "x64=$work/Kelvara-$version-x64.msi" --msi "x86=$work/Kelvara-$version-x86.msi"

# --- what it refuses -------------------------------------------------------------------------
spoilt "$work/other-release.msi" "${msi[x86]}" \
    's/^UpgradeCode\t.*/UpgradeCode\t{00000000-0000-0000-0000-000000000000}\r/'
spoilt "$work/per-user.msi" "${msi[x64]}" 's/^ALLUSERS\t.*/ALLUSERS\t2\r/'
# Each: what, the download address, the installers.
refusals=(
    "an http:// download address|http://downloads.example.com|${msi[x64]} ${msi[x86]}"
    "two installers for x64|https://downloads.example.com|${msi[x64]} ${msi[x64]}"
    "installers of two products (another upgrade code)|https://downloads.example.com|${msi[x64]} $work/other-release.msi"
    "an installer that may install per user (ALLUSERS 2)|https://downloads.example.com|$work/per-user.msi"
    "an installer that is not there|https://downloads.example.com|${msi[x64]} $work/none.msi"
)
for refusal in "${refusals[@]}"; do
    IFS='|' read -r what address installers <<<"$refusal"
    rm -rf "$work/refused"
    # shellcheck disable=SC2086
    said=$(KELVARA_DOWNLOAD_URL=$address scripts/winget_manifest.sh --out "$work/refused" "$version" \
        $installers 2>&1)
    status=$?
    written=$(find "$work/refused" -type f 2>/dev/null)
    refused=no
    [ $status != 0 ] && [ -n "$said" ] && [ -z "$written" ] && refused=yes
    check "refused: $what (exit $status: ${said:-nothing said}), no manifest written" \
        [ $refused = yes ]
done

echo "winget manifests: $failures failed"
[ $failures = 0 ]
