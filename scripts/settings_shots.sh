#!/usr/bin/env bash
# KelvaraSettings under Wine on a ready-made desktop, one screenshot per state of its window:
#   1. the stand-in Pro Tools running and a placement stored (Capture enabled, both drawn),
#   2. no Pro Tools (Capture disabled),
#   3. a stored rectangle on no monitor (drawn where it is, flagged), and a placement captured
#      on two monitors with Pro Tools on the second, which this desktop lacks (the captured
#      desktop drawn beside this one, and where the next start puts Pro Tools),
#   4. no placement file, and values of the wrong type,
#   5. at 150%, and at 200% on the 1280x1024 screen, where the window must fit whole,
#   6. a delay and Maximize set by the administrator's policy, the start at sign-in on for this
#      user and for every user, and a launch log with a handed-over run,
#   7. the program Kelvara would start gone: first with no Pro Tools anywhere on the machine
#      (the line says none was found), then with the Pro Tools found on the machine listed: a
#      stand-in under C:\Program Files\Avid\Pro Tools\ with an App Paths entry.
#   8. the picture in a high-contrast theme: Wine cannot switch one on (SystemParametersInfo
#      SPI_SETHIGHCONTRAST fails with error 1439, SPI_GETHIGHCONTRAST always says off), so the
#      native test that checks the high-contrast palette paints it into a bitmap (fills, frames
#      and the labels, in a five-by-seven font of the test's own) in the black theme's colours.
# Run through scripts/run.sh --settings. The screenshots go to build/run-settings/screenshots.
# With --guide, the pictures the studio guide shows are made anew from them and replace those in
# docs/ (commit them): docs/settings-window.png (state 1), docs/settings-found.png (state 7) and
# docs/settings-another-desktop.png (state 3, the placement captured on two monitors);
# the high-contrast picture, which the guide does not show, is then left out.
set -euo pipefail
cd "$(dirname "$0")/.."
guide=no
case ${1:-} in
    '') ;;
    --guide) guide=yes ;;
    *) echo "usage: $0 [--guide]" >&2; exit 2 ;;
esac
root=$(pwd)
state="$root/build/run-settings"
build="$root/build/win64"
keeper="$build/tools/keeper.exe"

scripts/deps.sh
[ $guide = no ] || scripts/deps.sh x11-utils
cmake --preset win64 >/dev/null
cmake --build --preset win64 --target KelvaraSettings Kelvara ProToolsStandIn KelvaraKeeper >/dev/null

bash tests/e2e/setup.sh "$state" "$keeper" >/dev/null
# shellcheck disable=SC1091
. "$state/e2e.env"
export WINEPREFIX DISPLAY WINEDEBUG=-all
wine=/usr/lib/wine/wine64
trap 'bash tests/e2e/cleanup.sh "$state" "$keeper" >/dev/null 2>&1 || true' EXIT

key='HKCU\Software\Quorvane Software\Kelvara\Pro Tools Location'
install="$WINEPREFIX/drive_c/Program Files/Digidesign/Pro Tools"
mkdir -p "$install"
cp "$build/tools/ProToolsStandIn.exe" "$install/ProTools.exe"
printf 'x = 700\ny = 420\nwidth = 520\nheight = 380\n' >"$install/ProTools.exe.ini"
cp "$build/KelvaraSettings.exe" "$WINEPREFIX/drive_c/KelvaraSettings.exe"
# The launcher beside it, which the sign-in start of shot 6 names.
cp "$build/Kelvara.exe" "$WINEPREFIX/drive_c/Kelvara.exe"

# WINDOWPLACEMENT: length, flags, showCmd (1: normal), min and max positions, normal rectangle.
placement() {
    python3 -c 'import struct,sys; sys.stdout.buffer.write(struct.pack("<3I8i", 44, 0, 1, 0, 0, 0, 0, *map(int, sys.argv[1:])))' \
        "$@" >"$WINEPREFIX/drive_c/ProToolsScrn.grb"
}

# A placement file with the desktop it was captured on (model/captured_desktop.h): two monitors
# of 1280x1024 side by side, the first as Wine names this desktop's one, Pro Tools on the second.
placement_on_two_monitors() {
    python3 -c '
import struct, sys
record = struct.pack("<3I8i", 44, 0, 1, -1, -1, -1, -1, 1400, 120, 2040, 600)
monitors = b""
for i in range(2):
    rect = (1280 * i, 0, 1280 * (i + 1), 1024)
    name = ("\\\\?\\DISPLAY#Default_Monitor#000%d&0000" % i).encode()
    monitors += struct.pack("<8iII", *rect, *rect, 96, 1 if i == 0 else 0) + name.ljust(64, b"\0")
part = b"KelvDesk" + struct.pack("<II", 1, 1) + record + struct.pack("<Iii", 2, 1, -1) + monitors
sys.stdout.buffer.write(record + part)' >"$WINEPREFIX/drive_c/ProToolsScrn.grb"
}

shots="$state/screenshots"
rm -rf "$shots"
mkdir -p "$shots"
# Opens the window, waits for it to settle, saves the screen cut to the window, closes it.
shoot() {
    "$wine" 'C:\KelvaraSettings.exe' </dev/null >/dev/null 2>&1 &
    local pid=$!
    sleep 4
    import -window root "$shots/$1.full.png"
    convert "$shots/$1.full.png" -trim +repage "$shots/$1.png"
    if [ $guide = yes ]; then
        # The window alone, without the stand-in's window beside it.
        local left top width height
        read -r left top width height < <(xwininfo -name 'Kelvara Settings' | awk -F: '
            /Absolute upper-left X/ { x = $2 } /Absolute upper-left Y/ { y = $2 }
            /Width/ { w = $2 } /Height/ { h = $2 } END { print x, y, w, h }')
        convert "$shots/$1.full.png" -crop "${width}x${height}+${left}+${top}" +repage \
            "$shots/$1.window.png"
    fi
    rm -f "$shots/$1.full.png"
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    echo "screenshot: $shots/$1.png"
}

"$wine" reg add "$key" /v "Program Delay" /t REG_DWORD /d 5 /f </dev/null >/dev/null 2>&1
"$wine" reg add "$key" /v Maximize /t REG_DWORD /d 1 /f </dev/null >/dev/null 2>&1
placement 120 100 900 640
"$wine" 'C:\Program Files\Digidesign\Pro Tools\ProTools.exe' </dev/null >/dev/null 2>&1 &
standin=$!
sleep 2
shoot 01-pro-tools-running
kill "$standin" 2>/dev/null || true
wait "$standin" 2>/dev/null || true
shoot 02-no-pro-tools
placement 1500 100 2100 500
shoot 03-stored-on-no-monitor
placement_on_two_monitors
"$wine" 'C:\Program Files\Digidesign\Pro Tools\ProTools.exe' </dev/null >/dev/null 2>&1 &
standin=$!
sleep 2
shoot 03-captured-on-another-desktop
kill "$standin" 2>/dev/null || true
wait "$standin" 2>/dev/null || true
rm -f "$WINEPREFIX/drive_c/ProToolsScrn.grb"
"$wine" reg add "$key" /v "Program Delay" /t REG_SZ /d five /f </dev/null >/dev/null 2>&1
shoot 04-no-file-wrong-type
# The same window at 150% and 200%: the template grows with the font, the picture with it; at
# 200% on this 1280x1024 screen the sections move (the picture smaller) to fit.
for dpi in 144 192; do
    "$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d $dpi /f \
        </dev/null >/dev/null 2>&1
    name="05-at-$((dpi * 100 / 96))-percent"
    [ "$dpi" = 192 ] && name="05-at-200-percent-on-1280x1024"
    shoot "$name"
done
"$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 96 /f </dev/null >/dev/null 2>&1
policy='HKLM\Software\Policies\Quorvane Software\Kelvara\Pro Tools Location'
"$wine" reg add "$policy" /v "Program Delay" /t REG_DWORD /d 8 /f </dev/null >/dev/null 2>&1
"$wine" reg add "$policy" /v Maximize /t REG_DWORD /d 1 /f </dev/null >/dev/null 2>&1
run='Software\Microsoft\Windows\CurrentVersion\Run'
"$wine" reg add "HKCU\\$run" /v Kelvara /t REG_SZ /d '"C:\Kelvara.exe"' /f </dev/null >/dev/null 2>&1
"$wine" reg add "HKLM\\$run" /v Kelvara /t REG_SZ /d '"C:\Kelvara.exe"' /f </dev/null >/dev/null 2>&1
log="$WINEPREFIX/drive_c/users/$(whoami)/AppData/Local/Kelvara"
mkdir -p "$log"
printf '%s\r\n' \
    '2026-12-15 09:14:03.120 [4242] start: Kelvara 1.0.0.1; folder "C:\Program Files\Digidesign\Pro Tools\" stored; executable "ProTools.exe" stored; delay 8 policy; maximize 1 policy' \
    '2026-12-15 09:14:03.200 [4242] shell: "C:\Program Files\Digidesign\Pro Tools\ProTools.exe" result 42 started' \
    '2026-12-15 09:14:11.200 [4242] window: found after 7.9 s' \
    '2026-12-15 09:14:11.300 [4242] placement: applied 120,100-900,640' \
    '2026-12-15 09:14:11.320 [4242] exit: handed over; total 8.2 s' >"$log/launch.log"
shoot 06-policy-autostart-last-start
rm -f "$install/ProTools.exe" "$install/ProTools.exe.ini"
shoot 07-nothing-found
avid="$WINEPREFIX/drive_c/Program Files/Avid/Pro Tools"
mkdir -p "$avid"
cp "$build/tools/ProToolsStandIn.exe" "$avid/ProTools.exe"
"$wine" reg add 'HKLM\Software\Microsoft\Windows\CurrentVersion\App Paths\ProTools.exe' /ve \
    /t REG_SZ /d 'C:\Program Files\Avid\Pro Tools\ProTools.exe' /f </dev/null >/dev/null 2>&1
shoot 07-found-programs

if [ $guide = yes ]; then
    # Without the metadata that changes from run to run (times, the file's own dates).
    convert "$shots/01-pro-tools-running.window.png" -strip docs/settings-window.png
    convert "$shots/07-found-programs.window.png" -strip docs/settings-found.png
    convert "$shots/03-captured-on-another-desktop.window.png" -strip docs/settings-another-desktop.png
    echo "the guide's pictures: docs/settings-window.png, docs/settings-found.png," \
        "docs/settings-another-desktop.png"
    exit 0
fi

# 8. The high-contrast picture, from the native test (the native build is made if missing).
if [ ! -x build/native/tests/native/kelvara_native_tests ]; then
    cmake --preset native >/dev/null
    cmake --build --preset native --target kelvara_native_tests >/dev/null
fi
KELVARA_PICTURE_PPM="$shots/08-picture-high-contrast.ppm" \
    build/native/tests/native/kelvara_native_tests \
    --gtest_filter='SettingsWindow.InHighContrastThePictureTakesOnlyTheThemesColours' >/dev/null
convert "$shots/08-picture-high-contrast.ppm" -scale 200% "$shots/08-picture-high-contrast.png"
rm -f "$shots/08-picture-high-contrast.ppm"
echo "screenshot: $shots/08-picture-high-contrast.png (rendered natively with its labels: Wine has no high contrast)"
