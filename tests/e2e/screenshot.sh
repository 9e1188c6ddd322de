#!/bin/bash
# Takes a screenshot of Kelvara's dialog at its setup prompt: the whole screen, and the
# dialog cut out of it. Uses the test desktop when one is up (e2e.env present), otherwise
# brings one up with setup.sh and takes it down again afterwards.
#
# usage: screenshot.sh <state folder> <keeper.exe> <kelvara_e2e.exe> <Kelvara.exe as Z:\ path>
#                      <stand-in as Z:\ path> <out.png>
# Writes <out.png> (the dialog) and <out>-screen.png (the whole screen).
set -euo pipefail

if [ $# -ne 6 ]; then
    echo "usage: $0 <state> <keeper.exe> <kelvara_e2e.exe> <Kelvara.exe> <stand-in> <out.png>" >&2
    exit 2
fi
state=$1 keeper=$2 driver=$3 kelvara=$4 standin=$5 out=$6
here=$(cd "$(dirname "$0")" && pwd)
screen="${out%.png}-screen.png"
own_desktop=
if [ ! -f "$state/e2e.env" ]; then
    bash "$here/setup.sh" "$state" "$keeper"
    own_desktop=1
fi
finish() {
    if [ -n "$own_desktop" ]; then
        bash "$here/cleanup.sh" "$state" "$keeper" >/dev/null || true
    fi
}
trap finish EXIT

DISPLAY=
# shellcheck disable=SC1091
. "$state/e2e.env"
log=$(mktemp)
KELVARA_E2E_STATE=$state bash "$here/wine-run.sh" "$driver" hold_prompt "$kelvara" "$standin" 4000 \
    </dev/null >"$log" 2>&1 &
driver_pid=$!
geometry=
for _ in $(seq 300); do
    geometry=$(sed -n 's/^DIALOG \([-0-9]*\) \([-0-9]*\) \([0-9]*\) \([0-9]*\).*/\3x\4+\1+\2/p' "$log")
    [ -n "$geometry" ] && break
    kill -0 "$driver_pid" 2>/dev/null || break
    sleep 0.05
done
if [ -z "$geometry" ]; then
    wait "$driver_pid" || true
    echo "screenshot: the dialog did not reach its prompt:" >&2
    cat "$log" >&2
    exit 1
fi
sleep 0.5 # let it finish painting
import -display "$DISPLAY" -window root "$screen"
convert "$screen" -crop "$geometry" +repage "$out"
wait "$driver_pid" || true
cat "$log"
rm -f "$log"
echo "screenshot: $out (dialog $geometry) and $screen"
