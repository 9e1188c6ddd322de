#!/usr/bin/env bash
# Where the memory of the benchmark's programs goes: the memory maps the runner saved at every
# memory sample (<work>/smaps/<program>-<round>.txt, /proc/<pid>/smaps of the Linux process
# that runs the Windows program), summed by mapping and averaged over the measured rounds
# (round 0, the warm-up, is left out).
#
#   bench/memory_breakdown.sh [smaps folder]     (default: build/bench/work/smaps)
#
# Prints two Markdown tables, resident memory (Rss) and its private anonymous part (Anonymous,
# what RssAnon counts), in KiB per mapping: a DLL or Linux library by its file name, the heap,
# and unnamed anonymous mappings together. A row is shown when one of the differences the
# benchmark's rows compare is at least 24 KiB; the total row sums every mapping.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build/bench/work/smaps}
programs=(kelvara samework baseline classic)

files=()
for p in "${programs[@]}"; do
    for f in "$dir/$p"-*.txt; do
        [ -e "$f" ] || { echo "memory_breakdown: no memory maps of $p in $dir" >&2; exit 1; }
        case "$f" in *-0.txt) ;; *) files+=("$f") ;; esac
    done
done

awk -v shown=24 '
FNR == 1 {
    n = split(FILENAME, parts, "/")
    prog = parts[n]
    sub(/-[0-9]+\.txt$/, "", prog)
    rounds[prog]++
}
/^[0-9a-f]+-[0-9a-f]+ / {
    name = ""
    for (i = 6; i <= NF; i++) name = name (i > 6 ? " " : "") $i
    if (name == "") name = "(anonymous, unnamed)"
    else if (name !~ /^\[/) { k = split(name, seg, "/"); name = seg[k] }
    names[name] = 1
    next
}
/^Rss:/       { rss[prog, name] += $2 }
/^Anonymous:/ { anon[prog, name] += $2 }
function avg(arr, p, m) { return rounds[p] ? arr[p, m] / rounds[p] : 0 }
function table(title, arr,    m, k, s, b, c, line, total) {
    printf "%s, KiB (mean of %d rounds)\n\n", title, rounds["kelvara"]
    print "| Mapping | Kelvara | samework | baseline | classic | Kelvara - samework | samework - baseline | Kelvara - classic |"
    print "|---|---|---|---|---|---|---|---|"
    total["k"] = total["s"] = total["b"] = total["c"] = 0
    for (m in names) {
        k = avg(arr, "kelvara", m); s = avg(arr, "samework", m)
        b = avg(arr, "baseline", m); c = avg(arr, "classic", m)
        total["k"] += k; total["s"] += s; total["b"] += b; total["c"] += c
        if (k - s >= shown || s - k >= shown || s - b >= shown || b - s >= shown ||
            k - c >= shown || c - k >= shown)
            lines[m] = sprintf("| %s | %.0f | %.0f | %.0f | %.0f | %+.0f | %+.0f | %+.0f |", m, k, s, b, c, k - s, s - b, k - c)
    }
    cmd = "sort"
    for (m in lines) print lines[m] | cmd
    close(cmd)
    delete lines
    printf "| **all mappings** | %.0f | %.0f | %.0f | %.0f | %+.0f | %+.0f | %+.0f |\n\n", total["k"], total["s"], total["b"], total["c"], total["k"] - total["s"], total["s"] - total["b"], total["k"] - total["c"]
}
END {
    table("Resident memory (Rss) by mapping", rss)
    table("Private anonymous memory (Anonymous, counted in RssAnon) by mapping", anon)
}
' "${files[@]}"
