#!/usr/bin/env bash
# Replaces the lines between two marker lines of a file with the content of another file, so
# that a figure in the documentation is always the one its command wrote. Fails, leaving the
# file as it was, when either marker is missing.
#   scripts/put_between.sh <file> <begin marker line> <end marker line> <content file>
set -euo pipefail
[ $# -eq 4 ] || { echo "usage: $0 <file> <begin marker> <end marker> <content file>" >&2; exit 2; }
file=$1 begin=$2 end=$3 content=$4
if ! grep -qxF -- "$begin" "$file" || ! grep -qxF -- "$end" "$file"; then
    echo "put_between: $file lacks the lines $begin and $end" >&2
    exit 1
fi
awk -v b="$begin" -v e="$end" -v src="$content" '
    $0 == b { print; while ((getline line < src) > 0) print line; skip = 1; next }
    $0 == e { skip = 0 }
    !skip' "$file" >"$file.new" && mv "$file.new" "$file"
