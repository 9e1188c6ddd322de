#!/usr/bin/env bash
# Prints the README.txt of the Windows packages: the studio guide (docs/studio-guide.md) as plain
# text under the title "Kelvara <version>", with <version> replaced by the given version, and
# after it the front page's section for administrators, "See every room's starts". The packages
# are made from this, so the guides and the packages' text cannot drift.
#   scripts/studio_readme.sh <version>
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -eq 1 ] || { echo "usage: $0 <version>" >&2; exit 2; }
version=$1
guide=docs/studio-guide.md
if [[ "$(head -n 1 "$guide")" != '# '* ]]; then
    echo "studio_readme: $guide does not open with its title" >&2
    exit 1
fi

title="Kelvara $version"
echo "$title"
echo "$title" | sed 's/./=/g'
{
    # Everything after the guide's own title, which the packages' title replaces.
    tail -n +2 "$guide"
    echo
    awk '/^## See every room.s starts$/ { on = 1; print; next } on && /^## / { exit } on' README.md
} | awk -v version="$version" '
    # Markdown to plain text: headings underlined, fences dropped, tables in aligned columns,
    # markup and comments removed.
    function plain(s) {
        gsub(/<!--[^>]*-->/, "", s)
        gsub(/`/, "", s)
        gsub(/\*\*/, "", s)
        while (match(s, /\[[^]]*\]\([^)]*\)/)) {
            link = substr(s, RSTART, RLENGTH)
            mid = index(link, "](")
            target = substr(link, mid + 2, length(link) - mid - 2)
            # A link within this text keeps its words only; one elsewhere keeps its address.
            s = substr(s, 1, RSTART - 1) substr(link, 2, mid - 2) (target ~ /^#/ ? "" : " (" target ")") substr(s, RSTART + RLENGTH)
        }
        gsub(/<version>/, version, s)
        sub(/[ \t]+$/, "", s)
        return s
    }
    function flush_table(   i, c, line, w) {
        for (i = 1; i <= rows; ++i) {
            line = ""
            for (c = 1; c <= cols[i]; ++c) {
                w = c < cols[i] ? width[c] + 2 : 0
                line = line sprintf("%-" w "s", cell[i, c])
            }
            sub(/[ ]+$/, "", line)
            print line
        }
        rows = 0; delete width
    }
    /^<!--.*-->$/ { next }
    /^!\[/ { getline; if ($0 != "") print; next } # a picture: only in the guide on the web
    /^[ ]*```/ { fence = !fence; next }
    fence { print plain($0); next }
    /^\|/ {
        if ($0 ~ /^\|[-| ]+\|$/) next
        n = split($0, f, "|"); ++rows; cols[rows] = 0
        for (c = 2; c < n; ++c) {
            v = plain(f[c]); gsub(/^ +| +$/, "", v)
            cell[rows, ++cols[rows]] = v
            if (length(v) > width[cols[rows]]) width[cols[rows]] = length(v)
        }
        next
    }
    rows { flush_table() }
    /^## / { t = plain(substr($0, 4)); print t; u = t; gsub(/./, "=", u); print u; next }
    /^### / { t = plain(substr($0, 5)); print t; u = t; gsub(/./, "-", u); print u; next }
    { print plain($0) }
    END { if (rows) flush_table() }
' | cat -s
