#!/usr/bin/env bash
# Runs Kelvara under Wine on a ready-made desktop: a private prefix with the stand-in Pro Tools
# installed at C:\Program Files\Digidesign\Pro Tools\ProTools.exe. Prints what happens; without
# a DISPLAY it runs under its own Xvfb and saves a screenshot of every phase.
#   scripts/run.sh [--maximize]   run (with "Maximize" on and a placement file)
#   scripts/run.sh --stop         stop what a run left running (the stand-in, Wine, Xvfb)
#   scripts/run.sh --settings     KelvaraSettings with the stand-in and a placement: a screenshot
#                                 of each state of its window (scripts/settings_shots.sh)
#   scripts/run.sh --settings --guide   the same, and the studio guide's pictures in docs/ made
#                                 anew from those screenshots
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
state="$root/build/run"
build="$root/build/win64"
keeper="$build/tools/keeper.exe"

if [ "${1:-}" = "--settings" ]; then
    shift
    exec bash scripts/settings_shots.sh "$@"
fi
if [ "${1:-}" = "--stop" ]; then
    [ -f "$state/e2e.env" ] && bash tests/e2e/cleanup.sh "$state" "$keeper"
    exit 0
fi
maximize=0
[ "${1:-}" = "--maximize" ] && maximize=1

scripts/deps.sh
cmake --preset win64 >/dev/null
cmake --build --preset win64 --target Kelvara ProToolsStandIn KelvaraKeeper KelvaraObserve >/dev/null

user_display=${DISPLAY:-}
bash tests/e2e/setup.sh "$state" "$keeper" >/dev/null
# shellcheck disable=SC1091
. "$state/e2e.env"
export WINEPREFIX WINEDEBUG=-all
export DISPLAY=${user_display:-$DISPLAY}
wine=/usr/lib/wine/wine64

# The stand-in Pro Tools: its main window comes three seconds after it starts.
install="$WINEPREFIX/drive_c/Program Files/Digidesign/Pro Tools"
mkdir -p "$install"
cp "$build/tools/ProToolsStandIn.exe" "$install/ProTools.exe"
{
    echo "main_delay_ms = 3000"
    [ $maximize -eq 1 ] && echo "dialog_ms = 4000"
} >"$install/ProTools.exe.ini"

if [ $maximize -eq 1 ]; then
    "$wine" reg add 'HKCU\Software\Quorvane Software\Kelvara\Pro Tools Location' /v Maximize \
        /t REG_DWORD /d 1 /f </dev/null >/dev/null 2>&1
    # WINDOWPLACEMENT: length, flags, showCmd (1: normal), min and max positions, normal rectangle.
    python3 -c 'import struct,sys; sys.stdout.buffer.write(struct.pack("<3I8i", 44, 0, 1, 0, 0, 0, 0, 120, 100, 900, 640))' \
        >"$WINEPREFIX/drive_c/ProToolsScrn.grb"
fi

shots="$state/screenshots"
rm -rf "$shots"
mkdir -p "$shots"
dismiss=""
[ -z "$user_display" ] && dismiss="--dismiss-boxes"
n=0
# The observer writes to a file, not a pipe: the programs it starts would inherit a pipe and keep
# it open for as long as the stand-in lives.
log="$state/observe.log"
: >"$log"
"$wine" "$build/tools/observe.exe" "Z:$(echo "$build/Kelvara.exe" | tr / '\\')" $dismiss \
    </dev/null >"$log" 2>&1 &
observer=$!
tail -s 0.1 -n +1 -f --pid=$observer "$log" | while IFS= read -r line; do
        line=${line%$'\r'}
        case "$line" in
        *"SHOT "*)
            if [ -z "$user_display" ]; then
                n=$((n + 1))
                shot="$shots/$(printf '%02d' $n)-${line##*SHOT }.png"
                import -window root "$shot" && echo "          screenshot: $shot"
            fi
            ;;
        *) echo "$line" ;;
        esac
    done
echo "The stand-in Pro Tools still runs in the prefix $WINEPREFIX."
echo "Stop it, Wine and the X server with: scripts/run.sh --stop"
