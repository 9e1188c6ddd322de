#!/usr/bin/env bash
# Kelvara's benchmark, in one command: builds what it needs, brings up a private desktop
# (Xvfb, Wine prefix and server under build/bench/), runs bench_runner.exe under Wine and
# prints one table; every figure in it comes from this one run.
#
#   bench/run.sh [--rounds N] [--windows N] [--window-seconds S] [--update-docs]
#                (defaults: 16 rounds, 8 windows of 5 s; --pairs is another name for --rounds)
#   bench/run.sh --startup-only [--rounds N]
#                only the rounds of the four programs, and the rows they and the files give (B1
#                start-up, B2 hand-over, B3 sizes and memory): no Kelvara Settings first paint,
#                no polling CPU, no KelvaraConfig log. Its table goes to
#                build/bench/table-startup.md; it never updates the docs.
#
# Four programs, each started once per round in an order that rotates from round to round:
#   Kelvara    build/win64/Kelvara.exe
#   samework   bench/samework.cpp: Kelvara's template and manifest, InitCommonControls, the
#              platform calls of the launcher window's start (About item, icon, the two editions,
#              centred), its launching look on the first 10 ms tick (edition selected, Browse
#              hidden, list disabled and redrawn, notice and path), the stand-in started from
#              that tick, and once a second the same caption change and RedrawWindow call as
#              Kelvara's poll tick; nothing else. Kelvara against it is what Kelvara's own code
#              costs.
#   baseline   bench/baseline.cpp: a bare dialog (no manifest, controls or font) that starts
#              the stand-in from its first 10 ms tick. samework against it is what the look and
#              the required per-tick work cost on this platform.
#   classic    Kelvara built with -DKELVARA_CLASSIC_CONTROLS=ON (build/win64-classic): its
#              manifest without the common controls 6. Kelvara against it is what the current
#              look costs Kelvara. Built for the benchmark only, never shipped.
# and after them in each round, the one going first alternating from round to round:
#   settings           build/win64/KelvaraSettings.exe
#   settings_samework  bench/settings_samework.cpp: Kelvara Settings' template, icon and
#              manifest, InitCommonControls, the picture's window class, and the platform calls
#              its window makes before the first paint (caption, icons, spin range, shield, a
#              text of about the same length in every field, focus, centring); none of its own
#              reading, searching, layout or drawing. Kelvara Settings against it is what its
#              own code adds before the user sees the window.
#
#   B1 start-up   creating the process -> the stand-in Pro Tools' own start stamp
#   B1 first paint  KelvaraSettings: creating the process -> its window seen visible with nothing
#                 left to paint in it or its controls (their update regions, read from outside)
#   B2 hand-over  the poll tick that finds the stand-in's window -> Kelvara's exit, against the
#                 3000 ms its hand-over timer sets; Maximize is on, and the placement file holds
#                 a placement made for two monitors, which the hand-over adapts to the one here;
#                 B2 placement: from the hand-over tick's caption to the exit
#   B3 footprint  stripped sizes (KelvaraSettings against 128 KiB) and imported DLLs; peak resident set and resident private
#                 memory at the first poll tick (samework: its first tick; baseline: once the
#                 stand-in's window is up)
#   B4 polling    processor time per second while waiting for a window that never comes,
#                 Kelvara, samework and the baseline side by side, over consecutive windows
#   B5 log        KelvaraConfig: creating the process -> its exit, for `log` on a launch log of
#                 200 MB and on one of a single run (in each round, after the settings pair)
# Each row is a median with its interquartile range; a ratio is the median of the per-round
# (per-window) ratios. bench/memory_breakdown.sh splits the memory rows by mapping.
#
# Saved: build/bench/table.md (the table with the run's date, machine and Wine version),
# build/bench/memory.md (the memory breakdown), build/bench/runner.log (every measurement).
# --update-docs puts both Markdown files into docs/BENCHMARK.md between their marker comments.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
run_started=$(date +%s)

rounds=16
windows=8
window_seconds=5
update_docs=0
startup_only=0
while [ $# -gt 0 ]; do
    case "$1" in
    --rounds | --pairs) rounds=$2; shift 2 ;;
    --windows) windows=$2; shift 2 ;;
    --window-seconds) window_seconds=$2; shift 2 ;;
    --update-docs) update_docs=1; shift ;;
    --startup-only) startup_only=1; shift ;;
    *) echo "usage: $0 [--rounds N] [--windows N] [--window-seconds S] [--update-docs] | --startup-only [--rounds N]" >&2; exit 2 ;;
    esac
done
if [ "$startup_only" -eq 1 ] && [ "$update_docs" -eq 1 ]; then
    echo "bench: --startup-only measures part of the table: it cannot update the docs" >&2
    exit 2
fi
if [ "$rounds" -lt 10 ] || [ "$windows" -lt 5 ] || [ "$window_seconds" -lt 2 ]; then
    echo "bench: medians need at least 10 rounds and 5 windows of at least 2 s" >&2
    exit 2
fi

state="$root/build/bench"
win64="$root/build/win64"
win32="$root/build/win32"
classic="$root/build/win64-classic"
keeper="$win64/tools/keeper.exe"
programs="$win64/bench"
mkdir -p "$state"
load_start=$(cut -d' ' -f1-3 /proc/loadavg)

# --- build ------------------------------------------------------------------------------
scripts/deps.sh
echo "bench: building (presets win64 and win32, and the classic-controls build)"
cmake --preset win64 >/dev/null
targets=(Kelvara KelvaraConfig KelvaraSettings ProToolsStandIn KelvaraKeeper KelvaraBaseline
         KelvaraSameWork KelvaraSettingsSameWork KelvaraBenchRunner)
cmake --build --preset win64 --target "${targets[@]}" >"$state/build.log" 2>&1 ||
    { cat "$state/build.log"; exit 1; }
cmake -S . -B "$classic" --toolchain "$root/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=MinSizeRel -DKELVARA_E2E=OFF -DKELVARA_CLASSIC_CONTROLS=ON \
    >>"$state/build.log" 2>&1 &&
    cmake --build "$classic" --target Kelvara -j2 >>"$state/build.log" 2>&1 ||
    { cat "$state/build.log"; exit 1; }
cmake --preset win32 >/dev/null
cmake --build --preset win32 --target Kelvara KelvaraConfig >>"$state/build.log" 2>&1 ||
    { cat "$state/build.log"; exit 1; }

# --- B3: sizes and imports (no Wine needed) ------------------------------------------------
# DLLs every Windows installation has; anything else would have to be shipped with Kelvara.
system_dlls=$(echo " kernel32.dll user32.dll gdi32.dll advapi32.dll shell32.dll comctl32.dll
    comdlg32.dll msvcrt.dll ole32.dll oleaut32.dll shlwapi.dll version.dll uxtheme.dll ntdll.dll
    psapi.dll imm32.dll winmm.dll ws2_32.dll " | tr -s ' \n' '  ')
# stripped_size <objcopy prefix> <exe>: bytes of a stripped copy (the build strips already;
# stripping a copy again makes sure of it).
stripped_size() {
    local copy="$state/stripped.exe"
    "$1-strip" -o "$copy" "$2"
    stat -c %s "$copy"
    rm -f "$copy"
}
# dlls <objdump prefix> <exe>: imported DLL names, lower case, space separated.
dlls() {
    "$1-objdump" -p "$2" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr 'A-Z' 'a-z' | tr -d '\r' |
        sort -u | tr '\n' ' ' | sed 's/ $//'
}
non_system() {
    local d out=""
    for d in $1; do
        case "$system_dlls" in *" $d "*) ;; api-ms-win-*) ;; *) out="$out $d" ;; esac
    done
    echo "${out# }"
}
size64=$(stripped_size x86_64-w64-mingw32 "$win64/Kelvara.exe")
size32=$(stripped_size i686-w64-mingw32 "$win32/Kelvara.exe")
dlls64=$(dlls x86_64-w64-mingw32 "$win64/Kelvara.exe")
dlls32=$(dlls i686-w64-mingw32 "$win32/Kelvara.exe")
foreign64=$(non_system "$dlls64")
foreign32=$(non_system "$dlls32")
# KelvaraConfig, the console program that sets Kelvara up: reported, with no limit of its own.
csize64=$(stripped_size x86_64-w64-mingw32 "$win64/KelvaraConfig.exe")
csize32=$(stripped_size i686-w64-mingw32 "$win32/KelvaraConfig.exe")
cdlls64=$(dlls x86_64-w64-mingw32 "$win64/KelvaraConfig.exe")
cdlls32=$(dlls i686-w64-mingw32 "$win32/KelvaraConfig.exe")
cforeign64=$(non_system "$cdlls64")
cforeign32=$(non_system "$cdlls32")
# KelvaraSettings, the settings window: at most 128 KiB on x86_64.
ssize64=$(stripped_size x86_64-w64-mingw32 "$win64/KelvaraSettings.exe")
sdlls64=$(dlls x86_64-w64-mingw32 "$win64/KelvaraSettings.exe")
sforeign64=$(non_system "$sdlls64")
baseline_size=$(stat -c %s "$programs/baseline.exe")
samework_size=$(stat -c %s "$programs/samework.exe")
settings_samework_size=$(stat -c %s "$programs/settings_samework.exe")

# --- desktop and runner ------------------------------------------------------------------
cleanup() { bash tests/e2e/cleanup.sh "$state" "$keeper" >/dev/null 2>&1 || true; }
trap cleanup EXIT
echo "bench: bringing up the desktop in $state"
bash tests/e2e/setup.sh "$state" "$keeper" >"$state/setup.log" 2>&1 ||
    { cat "$state/setup.log"; exit 1; }
# shellcheck disable=SC1091
. "$state/e2e.env"
export DISPLAY WINEPREFIX WINEDEBUG=-all
winpath() { echo "Z:$1" | tr / '\\'; }

log="$state/runner.log"
work="$state/work"
rm -rf "$work"
runner_flags=()
if [ "$startup_only" -eq 1 ]; then
    runner_flags=(--startup-only)
    echo "bench: $rounds rounds of four programs (about $((rounds * 9 + 10)) s)"
else
    echo "bench: $rounds rounds of four programs and the settings pair, then $windows windows of" \
        "${window_seconds} s of polling (about $((rounds * 15 + windows * window_seconds + 25)) s)"
fi
# The runner writes to a file, never to a pipe: the programs it starts would keep a pipe open.
: >"$log"
/usr/lib/wine/wine64 "$programs/bench_runner.exe" "$(winpath "$win64/Kelvara.exe")" \
    "$(winpath "$classic/Kelvara.exe")" "$(winpath "$programs/samework.exe")" \
    "$(winpath "$programs/baseline.exe")" "$(winpath "$win64/KelvaraSettings.exe")" \
    "$(winpath "$programs/settings_samework.exe")" "$(winpath "$win64/tools/ProToolsStandIn.exe")" \
    "$(winpath "$win64/KelvaraConfig.exe")" "$(winpath "$work")" "$rounds" "$windows" "$window_seconds" "${runner_flags[@]}" \
    </dev/null >"$log" 2>&1 &
runner=$!
tail -s 0.2 -n +1 -f --pid=$runner "$log" | tr -d '\r' |
    sed -n 's/^\(RUN\|PAINT\|LOG\|CPU\|warm\|polling\|warning\)/  &/p' || true
runner_status=0
wait $runner || runner_status=$?
cleanup
trap - EXIT
load_end=$(cut -d' ' -f1-3 /proc/loadavg)

# --- table -------------------------------------------------------------------------------
# series <name>: "n median q1 q3 min max" of one RESULT line of the runner.
series() {
    tr -d '\r' <"$log" | awk -v s="$1" '$1 == "RESULT" && $2 == s { print $3, $4, $5, $6, $7, $8; f = 1; exit }
        END { if (!f) print 0, 0, 0, 0, 0, 0 }'
}
info() { tr -d '\r' <"$log" | awk -v k="$1" '$1 == "RESULT_INFO" && $2 == k { print $3; exit }'; }
# cell <name> <unit> <decimals>: "median unit (IQR q1-q3)".
cell() {
    read -r n m q1 q3 _ _ <<<"$(series "$1")"
    awk -v m="$m" -v a="$q1" -v b="$q3" -v u="$2" -v d="$3" \
        'BEGIN { f = "%." d "f"; printf f " %s (IQR " f "-" f ")", m, u, a, b }'
}
count() { read -r n _ <<<"$(series "$1")"; echo "$n"; }
med() { read -r _ m _ <<<"$(series "$1")"; echo "$m"; }
# verdict <value> <limit>: PASS when value <= limit.
verdict() { awk -v v="$1" -v l="$2" 'BEGIN { print (v + 0 <= l + 0) ? "PASS" : "MISS" }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }
kib() { awk -v b="$1" 'BEGIN { printf "%.1f KiB", b / 1024 }'; }
signed() { awk -v v="$(med "$1")" -v u="$2" 'BEGIN { printf "%+.1f %s", v, u }'; }

n=$(count start.kelvara)
np=$(count paint.settings)
nl=$(count log.large)
nw=$(count cpu.kelvara)
machine="$(nproc) CPUs, $(lscpu | sed -n 's/^Model name:[[:space:]]*//p' | head -1), Linux $(uname -r)"
wine_version=$(/usr/lib/wine/wine64 --version)
table="$state/table.md"
[ "$startup_only" -eq 0 ] || table="$state/table-startup.md"
{
    echo "Run of \`bench/run.sh\` on $(date -u '+%Y-%m-%d %H:%M UTC'); $machine; $wine_version."
    if [ "$startup_only" -eq 1 ]; then
        echo "Load average (1, 5, 15 min) at the start $load_start, at the end $load_end." \
            "$n whole rounds of four programs ($(info failed_rounds) incomplete); start-up only" \
            "(--startup-only): no first paint, polling or KelvaraConfig log rows."
    else
        echo "Load average (1, 5, 15 min) at the start $load_start, at the end $load_end." \
            "$n whole rounds of four programs ($(info failed_rounds) incomplete)," \
            "$np whole pairs of KelvaraSettings and its same-work program ($(info failed_paint_pairs) incomplete)," \
            "$nl whole pairs of KelvaraConfig log on the large and the small log ($(info failed_log_pairs) incomplete)," \
            "$nw polling windows of ${window_seconds} s."
    fi
    echo "Every cell is a median with its interquartile range (IQR); a ratio is the median of the per-round (B4: per-window) ratios, a difference the median of the per-round differences."
    echo
    echo "| Row | What is measured | Kelvara (or the first program) | Compared with | Ratio (IQR) | Goal | Result |"
    echo "|---|---|---|---|---|---|---|"
    if [ "$n" -gt 0 ]; then
        r=$(med ratio.start.kelvara/samework)
        echo "| B1 start-up | process creation -> stand-in's start stamp, $n rounds | $(cell start.kelvara ms 1) | samework $(cell start.samework ms 1) | $(cell ratio.start.kelvara/samework '' 3) | <= 1.02 | $(verdict "$r" 1.02) |"
        echo "| B1 dialog shown | process creation -> dialog first seen visible (looked for every 5 ms) | $(cell shown.kelvara ms 1) | samework $(cell shown.samework ms 1) | $(cell ratio.shown.kelvara/samework '' 3) | - | - |"
        echo "| B1 start-up, bare | as B1 | $(cell start.kelvara ms 1) | baseline $(cell start.baseline ms 1) | $(cell ratio.start.kelvara/baseline '' 3) | - | - |"
        echo "| B1 platform: look and per-tick work | as B1, samework against the bare baseline | samework $(cell start.samework ms 1) | baseline $(cell start.baseline ms 1) | $(cell ratio.start.samework/baseline '' 3) | - | - |"
        echo "| B1 ablation: common controls 6 | as B1, Kelvara against its build without them (classic); difference $(signed diff.start.kelvara/classic ms) | $(cell start.kelvara ms 1) | classic $(cell start.classic ms 1) | $(cell ratio.start.kelvara/classic '' 3) | - | - |"
    else
        echo "| B1 start-up | no complete round: see build/bench/runner.log | | | | <= 1.02 | MISS |"
    fi
    if [ "$startup_only" -eq 1 ]; then
        : # no Kelvara Settings pair was run
    elif [ "$np" -gt 0 ]; then
        r=$(med ratio.paint.settings/settings_samework)
        echo "| B1 KelvaraSettings first paint | process creation -> window visible and painted, its controls too (update regions empty, looked for every 1 ms), $np rounds | $(cell paint.settings ms 1) | settings_samework $(cell paint.settings_samework ms 1) | $(cell ratio.paint.settings/settings_samework '' 3) | <= 1.10 | $(verdict "$r" 1.10) |"
        echo "| B1 KelvaraSettings shown | process creation -> window first seen visible | $(cell shown.settings ms 1) | settings_samework $(cell shown.settings_samework ms 1) | $(cell ratio.shown.settings/settings_samework '' 3) | - | - |"
    else
        echo "| B1 KelvaraSettings first paint | no complete pair: see build/bench/runner.log | | | | <= 1.10 | MISS |"
    fi
    if [ "$n" -gt 0 ]; then
        h=$(med handover.kelvara)
        excess=$(awk -v k="$h" 'BEGIN { printf "%+.1f", k - 3000 }')
        echo "| B2 hand-over | finding poll tick -> Kelvara's exit, $n runs (dialog gone: $(cell gone.kelvara ms 1)) | $(cell handover.kelvara ms 1) | 3000 ms timer | $(ratio "$h" 3000) ($excess ms) | excess <= 20 ms | $(verdict "$excess" 20) |"
        echo "| B2 placement | hand-over tick (its caption) -> Kelvara's exit: a placement made for two monitors compared with this desktop's one, adapted, applied and read back | $(cell placement.kelvara ms 1) | - | - | within B2's excess | - |"
    else
        echo "| B2 hand-over | no complete round: see build/bench/runner.log | | | | excess <= 20 ms | MISS |"
    fi
    echo "| B3 size x86_64 | build/win64/Kelvara.exe, stripped | $size64 B ($(kib "$size64")) | limit 98304 B (96 KiB) | $(ratio "$size64" 98304) | <= 96 KiB | $(verdict "$size64" 98304) |"
    echo "| B3 size i686 | build/win32/Kelvara.exe, stripped | $size32 B ($(kib "$size32")) | - | - | reported (no limit of its own) | - |"
    echo "| B3 DLLs x86_64 | imported by Kelvara.exe | $dlls64 | system DLLs | - | system only | $([ -z "$foreign64" ] && echo PASS || echo "MISS ($foreign64)") |"
    echo "| B3 DLLs i686 | imported by Kelvara.exe | $dlls32 | system DLLs | - | system only | $([ -z "$foreign32" ] && echo PASS || echo "MISS ($foreign32)") |"
    echo "| B3 KelvaraSettings size x86_64 | build/win64/KelvaraSettings.exe, stripped | $ssize64 B ($(kib "$ssize64")) | limit 131072 B (128 KiB) | $(ratio "$ssize64" 131072) | <= 128 KiB | $(verdict "$ssize64" 131072) |"
    echo "| B3 KelvaraSettings DLLs x86_64 | imported by KelvaraSettings.exe | $sdlls64 | system DLLs | - | system only | $([ -z "$sforeign64" ] && echo PASS || echo "MISS ($sforeign64)") |"
    echo "| B3 KelvaraConfig size x86_64 | build/win64/KelvaraConfig.exe, stripped | $csize64 B ($(kib "$csize64")) | - | - | reported (no limit of its own) | - |"
    echo "| B3 KelvaraConfig size i686 | build/win32/KelvaraConfig.exe, stripped | $csize32 B ($(kib "$csize32")) | - | - | reported (no limit of its own) | - |"
    echo "| B3 KelvaraConfig DLLs x86_64 | imported by KelvaraConfig.exe | $cdlls64 | system DLLs | - | system only | $([ -z "$cforeign64" ] && echo PASS || echo "MISS ($cforeign64)") |"
    echo "| B3 KelvaraConfig DLLs i686 | imported by KelvaraConfig.exe | $cdlls32 | system DLLs | - | system only | $([ -z "$cforeign32" ] && echo PASS || echo "MISS ($cforeign32)") |"
    if [ "$n" -gt 0 ]; then
        for q in ws private; do
            if [ "$q" = ws ]; then
                what="peak resident set (PeakWorkingSetSize, under Wine the Linux VmHWM)"
            else
                what="resident private memory (PeakPagefileUsage, under Wine the Linux RssAnon at the sample: not a peak)"
            fi
            r=$(med "ratio.$q.kelvara/samework")
            echo "| B3 memory | $what, $n rounds | $(cell "$q.kelvara" KiB 0) | samework $(cell "$q.samework" KiB 0) | $(cell "ratio.$q.kelvara/samework" '' 3) | <= 1.05 | $(verdict "$r" 1.05) |"
            echo "| B3 memory, bare | as above | $(cell "$q.kelvara" KiB 0) | baseline $(cell "$q.baseline" KiB 0) | $(cell "ratio.$q.kelvara/baseline" '' 3) | - | - |"
            echo "| B3 memory, platform | as above, samework against the bare baseline | samework $(cell "$q.samework" KiB 0) | baseline $(cell "$q.baseline" KiB 0) | $(cell "ratio.$q.samework/baseline" '' 3) | - | - |"
            echo "| B3 memory, ablation | as above, Kelvara against classic; difference $(signed "diff.$q.kelvara/classic" KiB) | $(cell "$q.kelvara" KiB 0) | classic $(cell "$q.classic" KiB 0) | $(cell "ratio.$q.kelvara/classic" '' 3) | - | - |"
        done
    else
        echo "| B3 memory | no sample: see build/bench/runner.log | | | | <= 1.05 | MISS |"
    fi
    if [ "$startup_only" -eq 1 ]; then
        : # no polling windows were run
    elif [ "$nw" -gt 0 ]; then
        r=$(med ratio.cpu.kelvara/samework)
        echo "| B4 polling CPU | processor time per second of waiting ($(info cpu_source)), $nw windows side by side | $(cell cpu.kelvara ms/s 2) | samework $(cell cpu.samework ms/s 2) | $(cell ratio.cpu.kelvara/samework '' 3) | <= 1.05 | $(verdict "$r" 1.05) |"
        echo "| B4 polling CPU, bare | same windows; a bare dialog waits without ticking | $(cell cpu.kelvara ms/s 2) | baseline $(cell cpu.baseline ms/s 2) | - | - | - |"
    else
        echo "| B4 polling CPU | no measurement: see build/bench/runner.log | | | | <= 1.05 | MISS |"
    fi
    if [ "$startup_only" -eq 1 ]; then
        : # no KelvaraConfig log pair was run
    elif [ "$nl" -gt 0 ]; then
        l=$(med log.large)
        echo "| B5 KelvaraConfig log, 200 MB log | process creation -> exit of \`KelvaraConfig log\` on a 200 MB launch log, $nl rounds | $(cell log.large ms 1) | a log of one run $(cell log.small ms 1) | $(cell ratio.log.large/small '' 3) | <= 1000 ms | $(verdict "$l" 1000) |"
    else
        echo "| B5 KelvaraConfig log, 200 MB log | no complete pair: see build/bench/runner.log | | | | <= 1000 ms | MISS |"
    fi
} >"$table"

memory="$state/memory.md"
if [ "$n" -gt 0 ] && bench/memory_breakdown.sh "$work/smaps" >"$memory.new"; then
    { echo "Memory maps saved at the memory samples of the same run ($(date -u '+%Y-%m-%d'))."; echo; cat "$memory.new"; } >"$memory"
    rm -f "$memory.new"
else
    rm -f "$memory.new"
    echo "Memory breakdown: no memory maps (see build/bench/runner.log)." >"$memory"
fi

if [ "$update_docs" -eq 1 ]; then
    scripts/put_between.sh docs/BENCHMARK.md '<!-- bench-table:begin -->' '<!-- bench-table:end -->' "$table"
    scripts/put_between.sh docs/BENCHMARK.md '<!-- bench-memory:begin -->' '<!-- bench-memory:end -->' "$memory"
    echo "bench: docs/BENCHMARK.md updated from $table and $memory"
fi

elapsed=$(($(date +%s) - run_started))
echo
cat "$table"
echo
echo "Programs stripped: baseline $baseline_size B, samework $samework_size B," \
    "settings_samework $settings_samework_size B. Raw figures: $log"
echo "Memory by mapping: $memory"
echo "Run time: $((elapsed / 60)) min $((elapsed % 60)) s"
[ "$runner_status" -eq 0 ] || echo "bench: the runner reported incomplete measurements (status $runner_status)" >&2
exit "$runner_status"
