#!/bin/bash
# Brings up the desktop the end-to-end tests run on, all of it private to one build folder:
#   - an X server (Xvfb) of its own on a display number it picks itself (never $DISPLAY),
#   - a Wine prefix <state>/prefix, copied from <state>/prefix-pristine (or the folder that
#     KELVARA_E2E_PRISTINE names, which several desktops share), which is made once
#     (wineboot, X11 driver "Managed" = N since no window manager runs, marlett.ttf),
#   - a persistent wineserver for that prefix and the keeper program, so that Wine's
#     desktop process stays up from one test to the next.
# What the other scripts need is written to <state>/e2e.env (shell assignments).
# KELVARA_WINE names the Wine loader (default: the machine's wine64) and KELVARA_WINEARCH the
# prefix's architecture (win64 or win32); the 32-bit build runs under the emulated 32-bit Wine
# that scripts/wine32.sh sets up, with the machine's wineserver on both sides.
# KELVARA_E2E_MONITORS=2 gives the desktop two monitors of 1280x1024 side by side: one screen
# twice as wide split into two RandR monitors, which Wine reads through Xinerama (UseXRandR=N in
# the prefix before its first process starts).
# Every helper process gets its standard input and output on /dev/null: they outlive this
# script, and a test runner waits for the pipes it handed out to be closed.
#
# usage: setup.sh <state folder> <keeper.exe>
set -euo pipefail

if [ $# -ne 2 ]; then
    echo "usage: $0 <state folder> <keeper.exe>" >&2
    exit 2
fi
state=$(mkdir -p "$1" && cd "$1" && pwd)
keeper=$2
here=$(cd "$(dirname "$0")" && pwd)
wine=${KELVARA_WINE:-/usr/lib/wine/wine64}
winearch=${KELVARA_WINEARCH:-win64}
wineserver=/usr/lib/wine/wineserver
marlett=/usr/share/wine/fonts/marlett.ttf
pristine=${KELVARA_E2E_PRISTINE:-$state/prefix-pristine}

for tool in "$wine" "$wineserver" Xvfb; do
    command -v "$tool" >/dev/null || { echo "setup: $tool is missing" >&2; exit 1; }
done
[ -f "$keeper" ] || { echo "setup: keeper program $keeper not built" >&2; exit 1; }
[ -f "$marlett" ] || { echo "setup: $marlett is missing (package fonts-wine)" >&2; exit 1; }

# A run that was interrupted may have left its server and X server behind, and what cleanup.sh
# removes besides.
if [ -f "$state/e2e.env" ]; then
    echo "setup: stopping what an earlier run left running"
fi
bash "$here/cleanup.sh" "$state" "$keeper" >/dev/null || true
# Interrupted from here on, the set-up takes down what it has brought up so far (its pristine
# prefix's server included, which cleanup.sh does not know of).
on_interrupt() {
    WINEPREFIX="$pristine" "$wineserver" -k </dev/null >/dev/null 2>&1 || true
    bash "$here/cleanup.sh" "$state" "$keeper" || true
    exit 130
}
trap on_interrupt INT TERM HUP

started=$(date +%s%N)
elapsed() {
    local ms=$((($(date +%s%N) - started) / 1000000))
    printf '%d.%d s' $((ms / 1000)) $((ms % 1000 / 100))
}

# --- X server --------------------------------------------------------------------------
displayfile="$state/xvfb.display"
rm -f "$displayfile"
monitors=${KELVARA_E2E_MONITORS:-1}
screen=1280x1024x24
xvfb_options=()
if [ "$monitors" = 2 ]; then
    command -v xrandr >/dev/null || { echo "setup: xrandr is missing (x11-xserver-utils)" >&2; exit 1; }
    # Without -noreset the monitors go when xrandr, the server's only client, disconnects.
    screen=2560x1024x24
    xvfb_options=(-noreset)
fi
# -displayfd: Xvfb takes the first free display number and writes it to that descriptor.
setsid Xvfb -displayfd 3 -nolisten tcp "${xvfb_options[@]}" -screen 0 "$screen" \
    3>"$displayfile" </dev/null >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 200); do
    [ -s "$displayfile" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.05
done
display_number=$(tr -dc '0-9' <"$displayfile" || true)
if [ -z "$display_number" ] || ! kill -0 "$xvfb_pid" 2>/dev/null; then
    echo "setup: Xvfb did not start" >&2
    exit 1
fi
display=":$display_number"
echo "setup: Xvfb pid $xvfb_pid on display $display"
if [ "$monitors" = 2 ]; then
    output=$(DISPLAY=$display xrandr | awk '/ connected/ {print $1; exit}')
    if [ -z "$output" ] ||
        ! DISPLAY=$display xrandr --setmonitor LEFT 1280/338x1024/270+0+0 "$output" ||
        ! DISPLAY=$display xrandr --setmonitor RIGHT 1280/338x1024/270+1280+0 none; then
        echo "setup: cannot split the screen into two monitors" >&2
        exit 1
    fi
    echo "setup: $(DISPLAY=$display xrandr --listmonitors | head -1)"
fi

prefix="$state/prefix"
{
    echo "XVFB_PID=$xvfb_pid"
    echo "DISPLAY=$display"
    echo "WINEPREFIX=$prefix"
    echo "WINEARCH=$winearch"
    echo "WINE=$wine"
} >"$state/e2e.env"

# --- Wine prefix -----------------------------------------------------------------------
if [ "$(cat "$pristine/.kelvara-e2e-ready" 2>/dev/null)" != "$winearch" ]; then
    echo "setup: creating the pristine prefix $pristine"
    rm -rf "$pristine"
    mkdir -p "$pristine"
    (
        export WINEPREFIX="$pristine" DISPLAY="$display" WINEDEBUG=-all WINEARCH="$winearch"
        # No Mono or Gecko: nothing here needs them, and asking for them would wait forever.
        export WINEDLLOVERRIDES="mscoree=;mshtml="
        setsid "$wineserver" -p </dev/null >/dev/null 2>&1
        "$wine" wineboot -i </dev/null >/dev/null 2>&1
        "$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f \
            </dev/null >/dev/null 2>&1
        "$wineserver" -k </dev/null >/dev/null 2>&1 || true
        timeout 60 "$wineserver" -w </dev/null >/dev/null 2>&1 || true
    )
    fonts="$pristine/drive_c/windows/Fonts"
    mkdir -p "$fonts"
    cp "$marlett" "$fonts/"
    grep -q '"Managed"="N"' "$pristine/user.reg" || {
        echo "setup: the prefix did not take Managed=N" >&2
        exit 1
    }
    echo "$winearch" >"$pristine/.kelvara-e2e-ready"
    echo "setup: pristine prefix ready after $(elapsed)"
fi
rm -rf "$prefix"
cp -a "$pristine" "$prefix"
if [ "$monitors" = 2 ]; then
    sed -i 's/^"Managed"="N"$/"Managed"="N"\n"UseXRandR"="N"/' "$prefix/user.reg"
    grep -q '"UseXRandR"="N"' "$prefix/user.reg" || {
        echo "setup: cannot turn XRandR off in the prefix" >&2
        exit 1
    }
fi

# --- server and keeper -----------------------------------------------------------------
export WINEPREFIX="$prefix" DISPLAY="$display" WINEDEBUG=-all WINEARCH="$winearch"
setsid "$wineserver" -p </dev/null >/dev/null 2>&1
# A program that crashes is reported by Wine's debugger (a backtrace on standard error) and
# ended, rather than shown in a "Program Error" dialog that waits for a click forever while the
# debugger keeps the test's output open.
if ! "$wine" reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f \
    </dev/null >/dev/null 2>&1; then
    echo "setup: cannot switch off Wine's crash dialog" >&2
    exit 1
fi
setsid "$wine" "$keeper" </dev/null >/dev/null 2>&1 &
if ! "$wine" "$keeper" --wait </dev/null >/dev/null 2>&1; then
    echo "setup: the keeper's window did not appear" >&2
    exit 1
fi
echo "setup: desktop ready after $(elapsed) (prefix $prefix, $winearch)"
