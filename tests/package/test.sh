#!/usr/bin/env bash
# The release packages as a studio meets them: the zips hold exactly what they should, and under
# Wine the x64 installer installs silently, the installed Kelvara starts Pro Tools (our stand-in)
# and hands over, a newer package replaces the files without a second entry, and uninstalling
# removes the files and the shortcut but leaves every user's settings alone.
#
# usage: tests/package/test.sh   (after scripts/package.sh and the win64 build of the test tools)
set -uo pipefail
cd "$(dirname "$0")/../.."
top=$PWD
packages=$top/build/package
tools=$top/build/win64/tools
state=$top/build/package/wine
upgrade=$top/build/package-upgrade
failures=0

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

# --- a Wine desktop of its own -------------------------------------------------------------
bash tests/e2e/setup.sh "$state" "$tools/keeper.exe" >/dev/null || { echo "package tests: no desktop"; exit 1; }
trap 'bash tests/e2e/cleanup.sh "$state" "$tools/keeper.exe" >/dev/null 2>&1' EXIT
cp tests/e2e/wine-run.sh "$state/wine-run.sh"
run() { timeout 120 bash "$state/wine-run.sh" "$@" </dev/null; }
. "$state/e2e.env"
drive_c=$WINEPREFIX/drive_c
installed="$drive_c/Program Files/Kelvara"
user=$(ls "$drive_c/users" | grep -v -x -e Public -e crashdialog | head -n 1)
shortcut="$drive_c/users/$user/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Kelvara.lnk"
settings='HKCU\Software\Quorvane Software\Kelvara\Pro Tools Location'
entries() { # how many installed products are called Kelvara
    run reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s 2>/dev/null |
        tr -d '\r' | grep -c -E '^\s+DisplayName\s+REG_SZ\s+Kelvara$'
}

winpath() { echo "Z:${1//\//\\}"; }

# --- install ---------------------------------------------------------------------------------
run msiexec /i "$(winpath "$packages/Kelvara-$version-x64.msi")" /qn >/dev/null 2>&1
for f in Kelvara.exe KelvaraConfig.exe README.txt kelvara-settings.reg; do
    check "installed: Program Files\\Kelvara\\$f, as in the package" bash -c \
        "unzip -p '$packages/Kelvara-$version-win64.zip' '$f' | cmp -s - '$installed/$f'"
done
check "the Start-menu shortcut \"Kelvara\" exists" [ -f "$shortcut" ]
check "one installed product" [ "$(entries)" = 1 ]

# --- the installed launcher starts Pro Tools and hands over ---------------------------------
standin_dir="$drive_c/Studio/Pro Tools"
mkdir -p "$standin_dir"
cp "$tools/ProToolsStandIn.exe" "$standin_dir/ProTools.exe"
printf 'start_log = C:\\Studio\\starts.log\nlife_ms = 20000\n' >"$standin_dir/ProTools.exe.ini"
run reg add "$settings" /v "Program Folder" /t REG_SZ /d 'C:\Studio\Pro Tools\' /f >/dev/null 2>&1
run reg add "$settings" /v "Program Executable" /t REG_SZ /d ProTools.exe /f >/dev/null 2>&1
started=$(date +%s%N)
run 'C:\Program Files\Kelvara\Kelvara.exe' >/dev/null 2>&1
code=$?
took=$((($(date +%s%N) - started) / 1000000))
handed_over=no
[ "$code" = 0 ] && [ "$took" -ge 3000 ] && handed_over=yes
check "the installed Kelvara exits with 0 after the hand-over (exit $code after $took ms)" \
    [ "$handed_over" = yes ]
check "it started Pro Tools once" [ "$(wc -l <"$drive_c/Studio/starts.log" 2>/dev/null)" = 1 ]
check "it stored where Pro Tools is" bash -c "bash '$state/wine-run.sh' reg query '$settings' /v 'Program Executable' </dev/null 2>/dev/null | grep -q ProTools.exe"

# --- a newer package replaces the files ------------------------------------------------------
newer=$(echo "$version" | awk -F. '{printf "%d.%d.%d.0", $1, $2, $3 + 1}')
if scripts/package.sh --out "$upgrade" --version "$newer" --only x64 >/dev/null 2>&1; then
    run msiexec /i "$(winpath "$upgrade/Kelvara-$newer-x64.msi")" /qn >/dev/null 2>&1
    check "the upgrade replaced Kelvara.exe with that of version $newer" bash -c \
        "unzip -p '$upgrade/Kelvara-$newer-win64.zip' Kelvara.exe | cmp -s - '$installed/Kelvara.exe'"
    check "still one installed product after the upgrade" [ "$(entries)" = 1 ]
    removing="$upgrade/Kelvara-$newer-x64.msi"
else
    fail "the package of version $newer could not be built"
    removing="$packages/Kelvara-$version-x64.msi"
fi

# --- uninstall -------------------------------------------------------------------------------
run msiexec /x "$(winpath "$removing")" /qn >/dev/null 2>&1
check "uninstalled: the program folder is gone" [ ! -e "$installed/Kelvara.exe" ]
check "uninstalled: the shortcut is gone" [ ! -e "$shortcut" ]
check "uninstalled: no product left" [ "$(entries)" = 0 ]
check "uninstalled: the user's settings are untouched" \
    bash -c "bash '$state/wine-run.sh' reg query '$settings' /v 'Program Folder' </dev/null 2>/dev/null | grep -q 'C:\\\\Studio\\\\Pro Tools\\\\'"

echo "package tests: $failures failed"
[ "$failures" = 0 ]
