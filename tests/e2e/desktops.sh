#!/bin/bash
# Brings up (or takes down) the Wine test desktops that CTest hands out to the Wine tests, one
# test per desktop at a time: <folder>/desktop-1 ... desktop-<count>, each with its own X server,
# prefix and wineserver, all copied from one pristine prefix. The tests mostly wait on the
# programs' own timers, so two desktops side by side nearly halve a suite's time.
#
# usage: desktops.sh up|down <folder> <keeper.exe> <count>
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ $# -ne 4 ] || { [ "$1" != up ] && [ "$1" != down ]; }; then
    echo "usage: $0 up|down <folder> <keeper.exe> <count>" >&2
    exit 2
fi
action=$1 folder=$2 keeper=$3 count=$4

status=0
for desktop in $(seq "$count"); do
    if [ "$action" = up ]; then
        KELVARA_E2E_PRISTINE="$folder/prefix-pristine" \
            bash "$here/setup.sh" "$folder/desktop-$desktop" "$keeper" || exit 1
    else
        bash "$here/cleanup.sh" "$folder/desktop-$desktop" "$keeper" || status=1
    fi
done
exit $status
