#!/bin/bash
# Takes down what setup.sh brought up: the keeper, the prefix's wineserver (which saves its
# registry and ends every Wine process of the prefix), then the X server. Only processes
# recorded in <state>/e2e.env are stopped. It also removes what the suite leaves outside the
# build folder or cannot leave inside it:
#   - the folders of this build's ended wineservers in /tmp (one per prefix copy, so one per
#     run if left),
#   - folders that a test made immutable (listed in <state>/immutable-folders), which would
#     stop `rm -rf build` when their test was killed before it undid them.
# setup.sh runs it first, so an interrupted run is cleaned up at the next run's start.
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

# The folder in which a prefix's wineserver keeps its socket and lock: /tmp/.wine-<uid>/
# server-<device>-<inode of the prefix>, or, with Debian's Wine, the same under the private
# /tmp folder the prefix's file "wineserver" names.
server_folder() {
    local prefix=$1 base named
    base=/tmp/.wine-$(id -u)
    if [ -f "$prefix/wineserver" ]; then
        named=$(cat "$prefix/wineserver")
        [[ $named =~ ^wine-[A-Za-z0-9]+$ ]] || return 1
        base=/tmp/$named
    fi
    printf '%s/server-%x-%x\n' "$base" "$(stat -c %d "$prefix")" "$(stat -c %i "$prefix")"
}

# Removes the server folders of this build's prefixes whose server has ended (no socket left),
# and their parent when that is left empty.
remove_ended_server_folders() {
    local prefix folder
    for prefix in "$state/prefix" "$state/prefix-pristine"; do
        [ -d "$prefix" ] || continue
        folder=$(server_folder "$prefix") || continue
        [ -d "$folder" ] && [ ! -S "$folder/socket" ] || continue
        rm -rf "$folder"
        rmdir "$(dirname "$folder")" 2>/dev/null || true
    done
}

undo_immutable_folders() {
    local list="$state/immutable-folders" folder
    [ -f "$list" ] || return 0
    while IFS= read -r folder; do
        [ -n "$folder" ] || continue
        echo "cleanup: removing $folder, left immutable by an interrupted test"
        chattr -i "$folder" 2>/dev/null
        rm -rf "$folder"
    done <"$list"
    rm -f "$list"
}

undo_immutable_folders
if [ ! -f "$envfile" ]; then
    remove_ended_server_folders
    echo "cleanup: nothing to stop ($envfile is missing)"
    exit 0
fi
XVFB_PID='' DISPLAY='' WINEPREFIX='' WINEARCH='' WINE=''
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
if [ -n "$XVFB_PID" ] && [[ "$(tr '\0' ' ' 2>/dev/null <"/proc/$XVFB_PID/cmdline")" == *Xvfb* ]]; then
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

remove_ended_server_folders
rm -f "$envfile" "$state/xvfb.display"
echo "cleanup: done"
exit $status
