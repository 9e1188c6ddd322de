#!/bin/bash
# Runs a Windows program on a test desktop that setup.sh brought up: its Wine prefix, its
# X display, Wine's debug output off. The desktop is, in this order: the folder that
# KELVARA_E2E_STATE names; the folder of this script when setup.sh keeps its state (e2e.env)
# there; else desktop-<N> beside this script, N being the desktop CTest handed the test (see
# desktops.sh), or 1 outside CTest. The Wine loader (64-bit, or the emulated 32-bit one) is the
# one setup.sh recorded there.
#
# With KELVARA_E2E_TRACE_FILE set, Wine's event log traces are on instead, and go with the rest of
# the program's Unix standard error to that file, which the program finds under the Windows name
# that KELVARA_E2E_TRACE gives it (Wine's traces reach only the first Wine process's standard
# error, which the programs it starts share).
#
# usage: wine-run.sh <program.exe> [arguments...]
here=$(cd "$(dirname "$0")" && pwd)
if [ -n "${KELVARA_E2E_STATE:-}" ]; then
    state=$KELVARA_E2E_STATE
elif [ -f "$here/e2e.env" ]; then
    state=$here
else
    desktop=1
    # CTest names the desktop of resource group 0 as "id:<N>,slots:1".
    if [[ ${CTEST_RESOURCE_GROUP_0_DESKTOPS:-} =~ id:([0-9]+) ]]; then
        desktop=${BASH_REMATCH[1]}
    fi
    state=$here/desktop-$desktop
fi
if [ ! -f "$state/e2e.env" ]; then
    echo "wine-run: $state/e2e.env is missing: the e2e.setup test has not run" >&2
    exit 1
fi
DISPLAY='' WINEPREFIX='' WINEARCH='' WINE=''
# shellcheck disable=SC1091
. "$state/e2e.env"
export DISPLAY WINEPREFIX WINEDEBUG=-all
[ -z "$WINEARCH" ] || export WINEARCH
unset XVFB_PID
if [ -n "${KELVARA_E2E_TRACE_FILE:-}" ]; then
    export WINEDEBUG=-all,+eventlog,fixme+advapi
    export KELVARA_E2E_TRACE="Z:${KELVARA_E2E_TRACE_FILE//\//\\}"
    exec 2>"$KELVARA_E2E_TRACE_FILE"
fi
wine=${WINE:-/usr/lib/wine/wine64}

# Under load, Wine now and then ends a program with a failure, silently, within a few
# milliseconds: sooner than its loader can have mapped the program, since no Windows program
# (ours or Wine's own) gets that far in less than about 50 ms on these machines. Such an end is
# Wine's, not the program's: it is said here and the program started once more. Any later end,
# or a second such one, is the program's result as it stands.
started=$(date +%s%N)
"$wine" "$@"
status=$?
ms=$((($(date +%s%N) - started) / 1000000))
if [ "$status" -ne 0 ] && [ "$ms" -lt 25 ]; then
    echo "wine-run: Wine ended $1 after $ms ms with status $status, before it can have run;" \
        "starting it once more" >&2
    exec "$wine" "$@"
fi
exit "$status"
