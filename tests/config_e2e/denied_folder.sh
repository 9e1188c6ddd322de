#!/bin/bash
# Runs the denied_folder case: a folder (on the Linux side) in which nothing may be created, as
# the root of C: is for a standard Windows user. The tests run as root, whom file permissions do
# not stop, so the folder is made immutable (chattr +i), which stops root too; an old placement
# file is put there first.
#
# An immutable folder left behind would stop `rm -rf build`, so it is made mutable and removed
# whatever happens: at the end, on an interruption, at the start of the next run (for a run
# that was killed), and by the desktop's cleanup (tests/e2e/cleanup.sh), which undoes every
# folder listed in <e2e state>/immutable-folders.
#
# usage: denied_folder.sh <wine-run.sh> <driver.exe> <KelvaraConfig> <Kelvara> <stand-in> <folder>
set -uo pipefail
run=$1 driver=$2 config=$3 kelvara=$4 standin=$5 folder=$6
# wine-run.sh lives in the folder where the desktop keeps its state.
undo_list="$(dirname "$run")/immutable-folders"

undo() {
    chattr -i "$folder" 2>/dev/null
    rm -rf "$folder"
    if [ -f "$undo_list" ]; then
        grep -vxF -- "$folder" "$undo_list" >"$undo_list.new"
        mv "$undo_list.new" "$undo_list"
    fi
}

child=
undo
trap undo EXIT
# The case runs in the background so that a signal is handled at once, not when it ends.
trap '[ -n "$child" ] && kill "$child" 2>/dev/null; exit 130' INT TERM HUP
mkdir -p "$folder"
head -c 44 /dev/zero | tr '\0' '\7' >"$folder/ProToolsScrn.grb"
echo "$folder" >>"$undo_list"
if ! chattr +i "$folder" 2>/dev/null; then
    echo "denied_folder: cannot make $folder immutable (needs root on ext4); case skipped"
    exit 77
fi
bash "$run" "$driver" denied_folder "$config" "$kelvara" "$standin" "Z:$folder" &
child=$!
wait "$child"
