#!/usr/bin/env bash
# The release packages as a studio meets them: the zips and installers hold exactly what they
# should, built for their architecture, and under Wine each installer (x64 under the 64-bit
# msiexec, x86 under the 32-bit one in a 32-bit prefix) installs silently with its Start-menu
# shortcut on the installed Kelvara.exe; the installed KelvaraConfig imports the shipped
# kelvara-settings.reg, the installed Kelvara then starts the Pro Tools that file names (our
# stand-in) and hands over; a newer package replaces the files without a second entry, and
# uninstalling removes the files and the shortcut but leaves every user's settings alone.
#
# usage: tests/package/test.sh [x64|x86]   (after scripts/package.sh, the win64 and win32 builds
#                                           of the test tools and scripts/wine32.sh)
set -uo pipefail
cd "$(dirname "$0")/../.."
top=$PWD
packages=$top/build/package
upgrade=$top/build/package-upgrade
failures=0
arches=(x64 x86)
[ $# -eq 0 ] || arches=("$@")

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }
check() { # check <what> <command...>
    local what=$1; shift
    if "$@"; then pass "$what"; else fail "$what"; fi
}

version=$(sed -n 's/^#define KELVARA_VERSION_TEXT "\(.*\)"$/\1/p' \
    "$packages/build-x64/generated/kelvara_version.h")
[ -n "$version" ] || { echo "package tests: build/package has no x64 build; run scripts/package.sh"; exit 1; }

# --- the archives --------------------------------------------------------------------------
expected=$'KelvaraConfig.exe\nKelvara.exe\nREADME.txt\nkelvara-settings.reg'
for zip in win64 win32; do
    listed=$(unzip -Z1 "$packages/Kelvara-$version-$zip.zip" | LC_ALL=C sort)
    check "the $zip zip holds exactly the four files" [ "$listed" = "$(LC_ALL=C sort <<<"$expected")" ]
    readme=$(unzip -p "$packages/Kelvara-$version-$zip.zip" README.txt)
    check "the $zip README.txt has Windows line ends throughout" \
        [ "$(grep -c $'\r$' <<<"$readme")" = "$(wc -l <<<"$readme")" ]
done
check "SHA256SUMS matches the four packages" \
    bash -c "cd '$packages' && sha256sum --quiet -c SHA256SUMS && [ \$(wc -l <SHA256SUMS) = 4 ]"
for arch in x64 x86; do
    check "the $arch installer carries version $version" \
        [ "$(msiinfo export "$packages/Kelvara-$version-$arch.msi" Property |
             sed -n 's/^ProductVersion\t//p' | tr -d '\r')" = "$version" ]
done

# The machine a PE file is built for, from its COFF header: i386 or x86-64.
pe_machine() {
    local at machine
    at=$(od -An -tu4 -j60 -N4 "$1" | tr -d ' ')
    [ "$(od -An -c -j"$at" -N2 "$1" | tr -d ' ')" = PE ] || { echo "not a PE file"; return; }
    machine=$(od -An -tx2 -j$((at + 4)) -N2 "$1" | tr -d ' ')
    case $machine in
        014c) echo i386 ;;
        8664) echo x86-64 ;;
        *) echo "machine $machine" ;;
    esac
}
declare -A zipname=([x64]=win64 [x86]=win32) machine=([x64]=x86-64 [x86]=i386)
unpacked=$(mktemp -d)
for arch in x64 x86; do
    mkdir -p "$unpacked/$arch/zip" "$unpacked/$arch/msi"
    unzip -q "$packages/Kelvara-$version-${zipname[$arch]}.zip" -d "$unpacked/$arch/zip"
    (cd "$unpacked/$arch/msi" && msiextract "$packages/Kelvara-$version-$arch.msi" >/dev/null)
    for exe in Kelvara.exe KelvaraConfig.exe; do
        check "the ${zipname[$arch]} zip's $exe is built for ${machine[$arch]}" \
            [ "$(pe_machine "$unpacked/$arch/zip/$exe")" = "${machine[$arch]}" ]
        from_msi=$(find "$unpacked/$arch/msi" -name "$exe" | head -n 1)
        check "the $arch installer's $exe is built for ${machine[$arch]}" \
            [ "$(pe_machine "${from_msi:-/dev/null}")" = "${machine[$arch]}" ]
    done
done
rm -rf "$unpacked"

winpath() { echo "Z:${1//\//\\}"; }

# installer_round <x64|x86>: install, start, upgrade and remove one architecture's installer on
# a Wine desktop of its own (64-bit prefix and Wine, or 32-bit prefix under the 32-bit Wine).
installer_round() {
    local arch=$1 tools state
    echo "-- the $arch installer"
    if [ "$arch" = x64 ]; then
        tools=$top/build/win64/tools
        export KELVARA_WINE=/usr/lib/wine/wine64 KELVARA_WINEARCH=win64
    else
        tools=$top/build/win32/tools
        export KELVARA_WINE="$(scripts/wine32.sh --print-root)/bin/wine32" KELVARA_WINEARCH=win32
    fi
    state=$top/build/package/wine-$arch
    if ! bash tests/e2e/setup.sh "$state" "$tools/keeper.exe" >/dev/null; then
        fail "no $arch desktop"
        return
    fi
    # shellcheck disable=SC2064
    trap "bash tests/e2e/cleanup.sh '$state' '$tools/keeper.exe' >/dev/null 2>&1" EXIT
    cp tests/e2e/wine-run.sh "$state/wine-run.sh"
    run() { timeout 180 bash "$state/wine-run.sh" "$@" </dev/null; }
    local WINEPREFIX
    WINEPREFIX=$(sed -n 's/^WINEPREFIX=//p' "$state/e2e.env")
    local drive_c=$WINEPREFIX/drive_c
    local installed="$drive_c/Program Files/Kelvara"
    local user
    user=$(ls "$drive_c/users" | grep -v -x -e Public -e crashdialog | head -n 1)
    local shortcut="$drive_c/users/$user/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Kelvara.lnk"
    local settings='HKCU\Software\Quorvane Software\Kelvara\Pro Tools Location'
    entries() { # how many installed products are called Kelvara
        run reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s 2>/dev/null |
            tr -d '\r' | grep -c -E '^\s+DisplayName\s+REG_SZ\s+Kelvara$'
    }
    local zip="$packages/Kelvara-$version-${zipname[$arch]}.zip"

    # --- install -----------------------------------------------------------------------------
    run msiexec /i "$(winpath "$packages/Kelvara-$version-$arch.msi")" /qn >/dev/null 2>&1
    local f
    for f in Kelvara.exe KelvaraConfig.exe README.txt kelvara-settings.reg; do
        check "$arch installed: Program Files\\Kelvara\\$f, as in the package" bash -c \
            "unzip -p '$zip' '$f' | cmp -s - '$installed/$f'"
    done
    check "$arch: the Start-menu shortcut \"Kelvara\" exists" [ -f "$shortcut" ]
    # The link's target path is stored in it as text (ANSI in the link information, UTF-16 in
    # the relative path and working folder): it must name the installed program.
    check "$arch: the shortcut points at C:\\Program Files\\Kelvara\\Kelvara.exe" bash -c \
        "{ strings -a '$shortcut'; strings -a -el '$shortcut'; } | grep -qiF 'C:\\Program Files\\Kelvara\\Kelvara.exe'"
    check "$arch: one installed product" [ "$(entries)" = 1 ]

    # --- the shipped settings, imported by the installed KelvaraConfig -------------------------
    # kelvara-settings.reg names C:\Program Files\Digidesign\Pro Tools\ProTools.exe: the stand-in
    # goes there, and the installed Kelvara must start it.
    local standin_dir="$drive_c/Program Files/Digidesign/Pro Tools"
    mkdir -p "$standin_dir"
    cp "$tools/ProToolsStandIn.exe" "$standin_dir/ProTools.exe"
    printf 'start_log = C:\\starts.log\nlife_ms = 20000\n' >"$standin_dir/ProTools.exe.ini"
    rm -f "$drive_c/starts.log"
    run 'C:\Program Files\Kelvara\KelvaraConfig.exe' import \
        'C:\Program Files\Kelvara\kelvara-settings.reg' >/dev/null 2>&1
    local code=$?
    check "$arch: the installed KelvaraConfig imports the shipped kelvara-settings.reg (exit $code)" \
        [ "$code" = 0 ]
    check "$arch: the import stored the folder the file names" bash -c \
        "bash '$state/wine-run.sh' reg query '$settings' /v 'Program Folder' </dev/null 2>/dev/null | grep -qF 'C:\\Program Files\\Digidesign\\Pro Tools\\'"

    # --- the installed launcher starts that Pro Tools and hands over ---------------------------
    local started took handed_over=no
    started=$(date +%s%N)
    run 'C:\Program Files\Kelvara\Kelvara.exe' >/dev/null 2>&1
    code=$?
    took=$((($(date +%s%N) - started) / 1000000))
    [ "$code" = 0 ] && [ "$took" -ge 3000 ] && handed_over=yes
    check "$arch: the installed Kelvara exits with 0 after the hand-over (exit $code after $took ms)" \
        [ "$handed_over" = yes ]
    check "$arch: it started the Pro Tools that kelvara-settings.reg names, once" \
        [ "$(wc -l <"$drive_c/starts.log" 2>/dev/null)" = 1 ]

    # --- a newer package replaces the files ----------------------------------------------------
    local newer removing
    newer=$(echo "$version" | awk -F. '{printf "%d.%d.%d.0", $1, $2, $3 + 1}')
    if scripts/package.sh --out "$upgrade/$arch" --version "$newer" --only "$arch" >/dev/null 2>&1; then
        run msiexec /i "$(winpath "$upgrade/$arch/Kelvara-$newer-$arch.msi")" /qn >/dev/null 2>&1
        check "$arch: the upgrade replaced Kelvara.exe with that of version $newer" bash -c \
            "unzip -p '$upgrade/$arch/Kelvara-$newer-${zipname[$arch]}.zip' Kelvara.exe | cmp -s - '$installed/Kelvara.exe'"
        check "$arch: still one installed product after the upgrade" [ "$(entries)" = 1 ]
        removing="$upgrade/$arch/Kelvara-$newer-$arch.msi"
    else
        fail "$arch: the package of version $newer could not be built"
        removing="$packages/Kelvara-$version-$arch.msi"
    fi

    # --- uninstall -----------------------------------------------------------------------------
    run msiexec /x "$(winpath "$removing")" /qn >/dev/null 2>&1
    check "$arch uninstalled: the program folder is gone" [ ! -e "$installed/Kelvara.exe" ]
    check "$arch uninstalled: the shortcut is gone" [ ! -e "$shortcut" ]
    check "$arch uninstalled: no product left" [ "$(entries)" = 0 ]
    check "$arch uninstalled: the user's settings are untouched" bash -c \
        "bash '$state/wine-run.sh' reg query '$settings' /v 'Program Folder' </dev/null 2>/dev/null | grep -qF 'C:\\Program Files\\Digidesign\\Pro Tools\\'"

    bash tests/e2e/cleanup.sh "$state" "$tools/keeper.exe" >/dev/null 2>&1
    trap - EXIT
}

for arch in "${arches[@]}"; do
    installer_round "$arch"
done

echo "package tests: $failures failed"
[ "$failures" = 0 ]
