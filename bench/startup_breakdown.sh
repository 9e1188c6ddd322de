#!/usr/bin/env bash
# Where start-up time goes: Kelvara, its classic-controls build and the same-work baseline,
# each started several times (interleaved) under Wine's timestamped relay trace, with the
# loader's DLL trace. Only the calls the program's own code makes count: those whose return
# address lies in the program's own image, into any DLL (Wine names kernel32's in upper case,
# KERNEL32.LoadLibraryExW). Each start is cut into phases at calls every one of them makes:
#
#   load      first trace line of the process -> first call from the program's own code
#             (the loader mapping the program's DLLs and initialising them)
#   own       -> the call that creates the dialog (DialogBox*/CreateDialog*): the program's
#             own start (Kelvara: loading the common controls, which samework imports and so
#             loads in its load phase, the single-instance check, settings; samework:
#             InitCommonControls)
#   dialog    -> SetTimer with 10 ms (the start timer): the dialog, its controls, font and theme,
#             and everything the program does while the dialog initialises
#   tick      -> ShellExecuteA called: the first paint and the wait for the first 10 ms tick
#   shell     ShellExecuteA's call -> its return: starting Pro Tools through the shell
#
# The tables of calls and DLLs also list what comes after the shell's return (after), while
# the started program comes up: not a phase of start-up, but it runs beside the started
# program's own start.
#
# Kelvara's traced starts also run on to its exit, and its hand-over is cut the same way:
#
#   caption   the poll tick's caption change (SetWindowText) -> SetTimer with 3000 ms: the rest
#             of the tick that found the window (its immediate redraw) before the timer starts
#   late      how much later than 3000 ms after SetTimer the hand-over tick's KillTimer comes
#   close     that call -> the last trace line of the process: closing the dialog and exiting
#
# Prints the median of each phase over the starts (Wine's trace clock counts milliseconds),
# then for each phase the calls from the program's own code that took the most time (leaf
# calls only: a call with traced calls inside it is not counted) and the DLLs the loader
# loaded in it. Relay tracing slows every traced call, so the phases are longer than in
# bench/run.sh; compare them with each other, not with its table.
#
#   bench/startup_breakdown.sh [starts per program (default 7)] [--update-docs] [--again]
#
# --again summarises the traces of the last run again without tracing; --update-docs puts
# the report (build/bench-trace/startup.md) into docs/BENCHMARK.md between its marker comments.
#
# Needs the builds bench/run.sh makes (build/win64, build/win64-classic); uses its own desktop
# and Wine prefix under build/bench-trace/.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
starts=7
update_docs=0
again=0
for a in "$@"; do
    case "$a" in
    --update-docs) update_docs=1 ;;
    --again) again=1 ;;
    [0-9]*) starts=$a ;;
    *) echo "usage: $0 [starts] [--update-docs] [--again]" >&2; exit 2 ;;
    esac
done
[ "$starts" -ge 3 ] || { echo "startup_breakdown: at least 3 starts" >&2; exit 2; }

win64="$root/build/win64"
classic="$root/build/win64-classic"
keeper="$win64/tools/keeper.exe"
for f in "$win64/Kelvara.exe" "$classic/Kelvara.exe" "$win64/bench/samework.exe" \
    "$win64/tools/ProToolsStandIn.exe" "$keeper"; do
    [ -f "$f" ] || { echo "startup_breakdown: $f is missing: run bench/run.sh first" >&2; exit 1; }
done

state="$root/build/bench-trace"
traces="$state/traces"
if [ "$again" -eq 0 ]; then
state="$root/build/bench-trace"
mkdir -p "$state"
rm -rf "$traces"
mkdir -p "$traces"
cleanup() { bash tests/e2e/cleanup.sh "$state" "$keeper" >/dev/null 2>&1 || true; }
trap cleanup EXIT
bash tests/e2e/setup.sh "$state" "$keeper" >"$state/setup.log" 2>&1 ||
    { cat "$state/setup.log"; exit 1; }
# shellcheck disable=SC1091
. "$state/e2e.env"
export DISPLAY WINEPREFIX WINEDEBUG=-all
wine=/usr/lib/wine/wine64
winpath() { echo "Z:$1" | tr / '\\'; }

# The stand-in as ProTools.exe, its window at once, gone by itself after 2.5 s.
pt="$state/pt"
mkdir -p "$pt"
cp "$win64/tools/ProToolsStandIn.exe" "$pt/ProTools.exe"
printf 'main_delay_ms = 0\r\nlife_ms = 2500\r\n' >"$pt/ProTools.exe.ini"
key='HKCU\Software\Quorvane Software\Kelvara\Pro Tools Location'
$wine reg add "$key" /v "Program Folder" /t REG_SZ /d "$(winpath "$pt")\\" /f >/dev/null 2>&1
$wine reg add "$key" /v "Program Executable" /t REG_SZ /d ProTools.exe /f >/dev/null 2>&1
$wine reg add "$key" /v "Program Delay" /t REG_DWORD /d 0 /f >/dev/null 2>&1
$wine reg add "$key" /v "Maximize" /t REG_DWORD /d 0 /f >/dev/null 2>&1
# Wine reads RelayFromInclude only while RelayFromExclude (which a new prefix sets) is absent.
$wine reg add 'HKCU\Software\Wine\Debug' /v RelayFromInclude /t REG_SZ \
    /d "kelvara.exe;samework.exe" /f >/dev/null 2>&1
$wine reg delete 'HKCU\Software\Wine\Debug' /v RelayFromExclude /f >/dev/null 2>&1 || true

# trace_one <name> <exe> [argument]: one start, traced until ShellExecuteA has returned (Kelvara:
# until it exits), then the program (started here, ended by its process id) and its stand-in
# are let go.
trace_one() {
    local name=$1 exe=$2 arg=${3:-} out pid
    out="$traces/$name.txt"
    if [ -n "$arg" ]; then
        WINEDEBUG=+timestamp,+pid,+relay,+loaddll "$wine" "$exe" "$arg" </dev/null >/dev/null 2>"$out" &
    else
        WINEDEBUG=+timestamp,+pid,+relay,+loaddll "$wine" "$exe" </dev/null >/dev/null 2>"$out" &
    fi
    pid=$!
    for _ in $(seq 300); do
        grep -q 'Ret  shell32.ShellExecuteA' "$out" 2>/dev/null && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.05
    done
    sleep 0.3
    if [ "$name" != "${name#kelvara-}" ]; then
        for _ in $(seq 100); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
    fi
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    # The stand-in ends itself; wait for it so that the next start finds no Pro Tools window.
    sleep 2.6
}

echo "startup_breakdown: $starts starts each of Kelvara, classic and samework, traced"
for i in $(seq "$starts"); do
    trace_one "kelvara-$i" "$win64/Kelvara.exe"
    trace_one "samework-$i" "$win64/bench/samework.exe" "$(winpath "$pt/ProTools.exe")"
    trace_one "classic-$i" "$classic/Kelvara.exe"
done
cleanup
trap - EXIT
fi

# One line per start: program, then each phase in ms; and the leaf calls and DLL loads per
# phase. The traced program's process is the one whose own code makes the relayed calls.
summarise() {
    awk '
    function ms(line,   t) { t = line; sub(/:.*/, "", t); return t * 1000 }
    function pidof(line,   p) { p = line; sub(/^[0-9.]+:/, "", p); sub(/:.*/, "", p); return p }
    function tidof(line,   p) { p = line; sub(/^[0-9.]+:[0-9a-f]+:/, "", p); sub(/:.*/, "", p); return p }
    function apiof(line,   a) { a = line; sub(/.*:(Call|Ret) +/, "", a); sub(/\(.*/, "", a); return a }
    FNR == 1 {
        if (prog != "") finish()
        n = split(FILENAME, parts, "/"); prog = parts[n]; sub(/\.txt$/, "", prog)
        start = prog; sub(/^.*-/, "", start); sub(/-[0-9]+$/, "", prog)
        delete first; delete depth; pid = ""; phase = "load"; own = ""
        t_start = t_main = t_dialog = t_timer = t_shell = t_shellret = 0
        t_caption = t_handover = t_fire = t_last = 0; handover_tid = ""
        delete calls; delete callapi; delete inner; delete leaf; delete dlls
    }
    /^[0-9]+\.[0-9]+:[0-9a-f]+:[0-9a-f]+:/ {
        p = pidof($0)
        if (!(p in first)) first[p] = ms($0)
        if (p == pid) t_last = ms($0)
    }
    # The program: the first module loaded as native .exe; its image is the 16 MiB from its
    # base, so a call is its own when the return address starts with the same hex digits.
    own == "" && /trace:loaddll:/ && /\.exe" at [0-9A-Fa-f]+: native/ {
        b = $0; sub(/.* at 0*/, "", b); sub(/:.*/, "", b); b = tolower(b)
        own = substr(b, 1, length(b) - 6); ownlen = length(b)
    }
    function mine(line,   r) {
        r = line; if (!sub(/.* ret=0*/, "", r)) return 0
        return own != "" && length(r) == ownlen && substr(r, 1, length(own)) == own
    }
    /:Call [A-Za-z0-9_]+\.[A-Za-z0-9_]+\(/ {
        if (!mine($0)) next
        if (pid == "") { pid = pidof($0); t_start = first[pid]; t_main = ms($0); phase = "own" }
        if (pidof($0) != pid) next
        api = apiof($0)
        t = ms($0)
        if (!t_dialog && api ~ /^user32\.(DialogBox|CreateDialog)/) { t_dialog = t; phase = "dialog" }
        if (t_dialog && !t_timer && api == "user32.SetTimer" && $0 ~ /,0000000a,/) { t_timer = t; phase = "tick" }
        if (!t_shell && api == "shell32.ShellExecuteA") { t_shell = t; phase = "shell" }
        tid = tidof($0)
        if (t_handover && !t_fire && tid == handover_tid && api == "user32.KillTimer") t_fire = t
        if (api ~ /^user32\.SetWindowText[AW]$/) t_caption = t
        if (!t_handover && api == "user32.SetTimer" && $0 ~ /,00000bb8,/) { t_handover = t; handover_tid = tid }
        if (depth[tid] > 0) inner[tid, depth[tid]] = 1
        depth[tid]++
        calls[tid, depth[tid]] = t; callapi[tid, depth[tid]] = api; callphase[tid, depth[tid]] = phase
        inner[tid, depth[tid]] = 0
        next
    }
    /:Ret  [A-Za-z0-9_]+\.[A-Za-z0-9_]+\(/ {
        if (pid == "" || pidof($0) != pid || !mine($0)) next
        tid = tidof($0)
        if (depth[tid] <= 0) next
        d = depth[tid]
        api = apiof($0)
        if (api == "shell32.ShellExecuteA" && !t_shellret) { t_shellret = ms($0); phase = "after" }
        if (!inner[tid, d]) leaf[callphase[tid, d], callapi[tid, d]] += ms($0) - calls[tid, d]
        depth[tid]--
        next
    }
    /trace:loaddll:/ && /Loaded / {
        if (pid != "" && pidof($0) != pid) next
        name = $0; sub(/.*Loaded L"/, "", name); sub(/".*/, "", name); k = split(name, seg, /\\\\/); name = tolower(seg[k])
        dlls[phase] = dlls[phase] " " name
    }
    function finish() {
        if (!t_shellret) { print "INCOMPLETE", prog; return }
        printf "PHASES %s %.0f %.0f %.0f %.0f %.0f\n", prog, t_main - t_start, t_dialog - t_main, t_timer - t_dialog, t_shell - t_timer, t_shellret - t_shell
        for (k in leaf) { split(k, kk, SUBSEP); printf "LEAF %s %s %s %.0f\n", prog, kk[1], kk[2], leaf[k] }
        for (ph in dlls) printf "DLLS %s %s %s%s\n", prog, start, ph, dlls[ph]
        if (t_fire) printf "HANDOVER %s %.0f %.0f %.0f\n", prog, t_handover - t_caption, t_fire - t_handover - 3000, t_last - t_fire
    }
    END { if (prog != "") finish() }
    ' "$@"
}
summary="$traces/summary.txt"
summarise "$traces"/*-[0-9]*.txt >"$summary"

# median of the numbers on standard input
median() { sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) print 0; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
phase_median() { awk -v p="$1" -v c="$2" '$1 == "PHASES" && $2 == p { print $(c + 2) }' "$summary" | median; }
complete() { awk -v p="$1" '$1 == "PHASES" && $2 == p' "$summary" | wc -l; }

report() {
echo "Traced on $(date -u -r "$summary" '+%Y-%m-%d %H:%M UTC'); $(nproc) CPUs, $(lscpu | sed -n 's/^Model name:[[:space:]]*//p' | head -1); $(/usr/lib/wine/wine64 --version)."
echo
echo "Start-up by phase under Wine's relay trace, ms, median of the complete traced starts" \
    "(Kelvara $(complete kelvara), classic $(complete classic), samework $(complete samework) of $starts each):"
echo
echo "| Phase | Kelvara | classic | samework | Kelvara - samework | Kelvara - classic |"
echo "|---|---|---|---|---|---|"
names=(load own dialog tick shell)
listed=(load own dialog tick shell after)
tk=0 tc=0 ts=0
for c in 1 2 3 4 5; do
    k=$(phase_median kelvara "$c"); cl=$(phase_median classic "$c"); s=$(phase_median samework "$c")
    awk -v n="${names[$((c - 1))]}" -v k="$k" -v c="$cl" -v s="$s" \
        'BEGIN { printf "| %s | %.0f | %.0f | %.0f | %+.0f | %+.0f |\n", n, k, c, s, k - s, k - c }'
    tk=$(awk -v a="$tk" -v b="$k" 'BEGIN { print a + b }')
    tc=$(awk -v a="$tc" -v b="$cl" 'BEGIN { print a + b }')
    ts=$(awk -v a="$ts" -v b="$s" 'BEGIN { print a + b }')
done
awk -v k="$tk" -v c="$tc" -v s="$ts" \
    'BEGIN { printf "| sum of the medians | %.0f | %.0f | %.0f | %+.0f | %+.0f |\n", k, c, s, k - s, k - c }'

echo
echo "Kelvara's hand-over under the same trace, ms, median of $(awk '$1 == "HANDOVER"' "$summary" | wc -l) traced runs:"
echo
echo "| Phase | ms |"
echo "|---|---|"
hnames=(caption late close)
for c in 1 2 3; do
    echo "| ${hnames[$((c - 1))]} | $(awk -v c="$c" '$1 == "HANDOVER" { print $(c + 2) }' "$summary" | median) |"
done

echo
echo "Calls from the program's own code by phase (leaf calls, ms summed per start, median over starts; 2 ms or more):"
echo
echo "| Program | Phase | Call | ms |"
echo "|---|---|---|---|"
for p in kelvara samework classic; do
    for ph in "${listed[@]}"; do
        awk -v p="$p" -v ph="$ph" '$1 == "LEAF" && $2 == p && $3 == ph { print $4 }' "$summary" | sort -u |
            while read -r api; do
                m=$(awk -v p="$p" -v ph="$ph" -v a="$api" '$1 == "LEAF" && $2 == p && $3 == ph && $4 == a { print $5 }' "$summary" | median)
                # a start where the call was not made counts as 0 ms
                runs=$(complete "$p"); made=$(awk -v p="$p" -v ph="$ph" -v a="$api" '$1 == "LEAF" && $2 == p && $3 == ph && $4 == a' "$summary" | wc -l)
                [ "$made" -lt $(((runs + 1) / 2)) ] && continue
                if awk -v m="$m" 'BEGIN { exit !(m >= 2) }'; then echo "| $p | $ph | $api | $m |"; fi
            done
    done
done

echo
echo "DLLs the loader loaded into the program's process, by phase (first start of each):"
echo
for p in kelvara classic samework; do
    for ph in "${listed[@]}"; do
        awk -v p="$p" -v ph="$ph" '$1 == "DLLS" && $2 == p && $3 == 1 && $4 == ph { $1 = $3 = ""; print }' "$summary" |
            sed 's/^ */- /; s/  */ /g'
    done
done
}
out="$state/startup.md"
report >"$out"
cat "$out"
echo
echo "Traces: $traces; report: $out"
if [ "$update_docs" -eq 1 ]; then
    scripts/put_between.sh docs/BENCHMARK.md '<!-- bench-startup:begin -->' '<!-- bench-startup:end -->' "$out"
    echo "startup_breakdown: docs/BENCHMARK.md updated"
fi
