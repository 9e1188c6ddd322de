#!/bin/bash
# Runs a Windows program on the test desktop that setup.sh brought up: its Wine prefix, its
# X display, Wine's debug output off. The build copies this script into the folder where
# setup.sh keeps its state (e2e.env); KELVARA_E2E_STATE names another folder. The Wine loader
# (64-bit, or the emulated 32-bit one) is the one setup.sh recorded there.
#
# usage: wine-run.sh <program.exe> [arguments...]
here=$(cd "$(dirname "$0")" && pwd)
state=${KELVARA_E2E_STATE:-$here}
if [ ! -f "$state/e2e.env" ]; then
    echo "wine-run: $state/e2e.env is missing: the e2e.setup test has not run" >&2
    exit 1
fi
XVFB_PID= DISPLAY= WINEPREFIX= WINEARCH= WINE=
# shellcheck disable=SC1091
. "$state/e2e.env"
export DISPLAY WINEPREFIX WINEDEBUG=-all
[ -z "$WINEARCH" ] || export WINEARCH
unset XVFB_PID
exec "${WINE:-/usr/lib/wine/wine64}" "$@"
