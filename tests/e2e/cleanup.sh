#!/bin/bash
# Takes down what setup.sh brought up: the keeper, the prefix's wineserver (which saves its
# registry and ends every Wine process of the prefix), then the X server.
# Only processes recorded in <state>/e2e.env are stopped.
#
# usage: cleanup.sh <state folder> [keeper.exe]
set -uo pipefail

if [ $# -lt 1 ]; then
    echo "usage: $0 <state folder> [keeper.exe]" >&2
    exit 2
fi
state=$1
keeper=${2:-}
wineserver=/usr/lib/wine/wineserver
envfile="$state/e2e.env"

if [ ! -f "$envfile" ]; then
    echo "cleanup: nothing to stop ($envfile is missing)"
    exit 0
fi
XVFB_PID= DISPLAY= WINEPREFIX= WINEARCH= WINE=
# shellcheck disable=SC1090
. "$envfile"
wine=${WINE:-/usr/lib/wine/wine64}
status=0

if [ -n "$WINEPREFIX" ] && [ -d "$WINEPREFIX" ]; then
    export WINEPREFIX DISPLAY WINEDEBUG=-all
    [ -z "$WINEARCH" ] || export WINEARCH
    if [ -n "$keeper" ] && [ -f "$keeper" ]; then
        timeout 20 "$wine" "$keeper" --stop </dev/null >/dev/null 2>&1 ||
            echo "cleanup: the keeper did not stop by itself"
    fi
    "$wineserver" -k </dev/null >/dev/null 2>&1 || true
    if ! timeout 30 "$wineserver" -w </dev/null >/dev/null 2>&1; then
        echo "cleanup: the wineserver of $WINEPREFIX did not end" >&2
        status=1
    fi
fi

# Stop the X server only if the recorded process is still an Xvfb (never a reused number).
if [ -n "$XVFB_PID" ] && tr '\0' ' ' <"/proc/$XVFB_PID/cmdline" 2>/dev/null | grep -q Xvfb; then
    kill "$XVFB_PID"
    for _ in $(seq 100); do
        kill -0 "$XVFB_PID" 2>/dev/null || break
        sleep 0.05
    done
    if kill -0 "$XVFB_PID" 2>/dev/null; then
        echo "cleanup: Xvfb $XVFB_PID did not end" >&2
        status=1
    fi
fi

rm -f "$envfile" "$state/xvfb.display"
echo "cleanup: done"
exit $status
