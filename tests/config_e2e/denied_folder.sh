#!/bin/bash
# Runs the denied_folder case: a folder (on the Linux side) in which nothing may be created, as
# the root of C: is for a standard Windows user. The tests run as root, whom file permissions do
# not stop, so the folder is made immutable (chattr +i), which stops root too; an old placement
# file is put there first. The folder is made mutable again and removed whatever the case does.
#
# usage: denied_folder.sh <wine-run.sh> <driver.exe> <KelvaraConfig> <Kelvara> <stand-in> <folder>
set -uo pipefail
run=$1 driver=$2 config=$3 kelvara=$4 standin=$5 folder=$6

rm -rf "$folder"
mkdir -p "$folder"
head -c 44 /dev/zero | tr '\0' '\7' >"$folder/ProToolsScrn.grb"
if ! chattr +i "$folder" 2>/dev/null; then
    echo "denied_folder: cannot make $folder immutable (needs root on ext4); case skipped"
    exit 77
fi
trap 'chattr -i "$folder"; rm -rf "$folder"' EXIT
bash "$run" "$driver" denied_folder "$config" "$kelvara" "$standin" "Z:$folder"
