#!/bin/bash
# Runs the two-desktop cases on a Wine desktop of their own, brought up twice from the suite's
# pristine prefix: first with two monitors (two_monitors_capture), then with one
# (one_monitor_after), the placement file the first case kept carried over from one prefix to
# the next, as a studio's monitor is switched off between two sign-ins. The desktop is taken
# down whatever happens. KELVARA_WINE and KELVARA_WINEARCH name the Wine of the suite, as for
# setup.sh.
#
# usage: two_monitors.sh <e2e folder> <keeper.exe> <driver.exe> <KelvaraConfig> <Kelvara>
#                        <stand-in> <state folder>
set -uo pipefail
if [ $# -ne 7 ]; then
    echo "usage: $0 <e2e folder> <keeper.exe> <driver.exe> <KelvaraConfig> <Kelvara>" \
        "<stand-in> <state folder>" >&2
    exit 2
fi
e2e=$1 keeper=$2 driver=$3 config=$4 kelvara=$5 standin=$6 state=$7
here=$(cd "$(dirname "$0")" && pwd)
setup=$here/../e2e/setup.sh
cleanup=$here/../e2e/cleanup.sh
kept=C:/kelvara-config-e2e/two-monitors.grb # as the driver's KeptFile() names it
kept_unix() { printf '%s/prefix/drive_c/%s\n' "$state" "${kept#C:/}"; }

trap 'bash "$cleanup" "$state" "$keeper" >/dev/null' EXIT
trap 'exit 130' INT TERM HUP

# Brings the desktop up with $1 monitors and runs case $2 on it; its status.
run_case() {
    if ! KELVARA_E2E_PRISTINE="$e2e/prefix-pristine" KELVARA_E2E_MONITORS=$1 \
        bash "$setup" "$state" "$keeper"; then
        echo "FAIL: the desktop with $1 monitors did not come up"
        return 1
    fi
    if [ -f "$state/carried.grb" ]; then
        mkdir -p "$(dirname "$(kept_unix)")"
        cp "$state/carried.grb" "$(kept_unix)"
    fi
    KELVARA_E2E_STATE=$state bash "$e2e/wine-run.sh" "$driver" "$2" "$config" "$kelvara" \
        "$standin"
    local status=$?
    # The server saves the prefix as it ends; then the file is taken to the next desktop.
    bash "$cleanup" "$state" "$keeper" >/dev/null
    rm -f "$state/carried.grb"
    [ ! -f "$(kept_unix)" ] || cp "$(kept_unix)" "$state/carried.grb"
    return $status
}

mkdir -p "$state"
rm -f "$state/carried.grb"
run_case 2 two_monitors_capture || exit 1
run_case 1 one_monitor_after
