#!/usr/bin/env bash
# Kelvara's benchmark, in one command: builds what it needs, brings up a private desktop
# (Xvfb, Wine prefix and server under build/bench/), runs bench_runner.exe under Wine and
# prints one table. Every figure compares Kelvara with something measured in the same run.
#
#   bench/run.sh [--pairs N] [--idle SECONDS]    (defaults: 16 pairs, 30 s)
#
#   B1 start-up   creating Kelvara's process -> the stand-in Pro Tools' own start stamp,
#                 against the same for baseline.exe (a bare dialog that starts the stand-in
#                 from its first 10 ms timer tick); medians over interleaved pairs
#   B2 hand-over  the poll tick that finds the stand-in's window (Kelvara's last caption
#                 change) -> Kelvara's exit, against the 3000 ms its hand-over timer sets
#   B3 footprint  stripped sizes and imported DLLs of both Kelvara.exe builds; peak memory
#                 of Kelvara while polling against the baseline idling
#   B4 idle cost  CPU time over the same idle seconds, Kelvara polling for a window that
#                 never comes and the baseline idling, side by side
#
# The raw measurements stay in build/bench/runner.log, the table in build/bench/table.md.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
run_started=$(date +%s)

pairs=16
idle=30
while [ $# -gt 0 ]; do
    case "$1" in
    --pairs) pairs=$2; shift 2 ;;
    --idle) idle=$2; shift 2 ;;
    *) echo "usage: $0 [--pairs N] [--idle SECONDS]" >&2; exit 2 ;;
    esac
done
if [ "$pairs" -lt 10 ]; then
    echo "bench: medians need at least 10 pairs" >&2
    exit 2
fi

state="$root/build/bench"
win64="$root/build/win64"
win32="$root/build/win32"
keeper="$win64/tools/keeper.exe"
mkdir -p "$state"

# --- build ------------------------------------------------------------------------------
scripts/deps.sh
echo "bench: building (presets win64 and win32)"
cmake --preset win64 >/dev/null
targets=(Kelvara KelvaraConfig ProToolsStandIn KelvaraKeeper)
if grep -Eq '^[[:space:]]*add_subdirectory\(bench\)' CMakeLists.txt; then
    # The benchmark's programs are part of the win64 build.
    cmake --build --preset win64 --target "${targets[@]}" KelvaraBaseline KelvaraBenchRunner \
        >"$state/build.log" 2>&1 || { cat "$state/build.log"; exit 1; }
    programs="$win64/bench"
else
    # Not (yet) included by the top-level project: built on their own, same toolchain.
    cmake --build --preset win64 --target "${targets[@]}" >"$state/build.log" 2>&1 ||
        { cat "$state/build.log"; exit 1; }
    programs="$state/programs"
    cmake -S bench -B "$programs" --toolchain "$root/cmake/mingw-w64-x86_64.cmake" \
        -DCMAKE_BUILD_TYPE=MinSizeRel >>"$state/build.log" 2>&1 &&
        cmake --build "$programs" >>"$state/build.log" 2>&1 ||
        { cat "$state/build.log"; exit 1; }
fi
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
cdlls="$(dlls x86_64-w64-mingw32 "$win64/KelvaraConfig.exe") / $(dlls i686-w64-mingw32 "$win32/KelvaraConfig.exe")"
cforeign=$(non_system "$(dlls x86_64-w64-mingw32 "$win64/KelvaraConfig.exe") $(dlls i686-w64-mingw32 "$win32/KelvaraConfig.exe")")
baseline_size=$(stat -c %s "$programs/baseline.exe")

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
echo "bench: $pairs pairs of start-up and hand-over, then ${idle} s idle (about $((pairs * 6 + idle + 15)) s)"
# The runner writes to a file, never to a pipe: the programs it starts would keep a pipe open.
: >"$log"
/usr/lib/wine/wine64 "$programs/bench_runner.exe" "$(winpath "$win64/Kelvara.exe")" \
    "$(winpath "$programs/baseline.exe")" "$(winpath "$win64/tools/ProToolsStandIn.exe")" \
    "$(winpath "$work")" "$pairs" "$idle" </dev/null >"$log" 2>&1 &
runner=$!
tail -s 0.2 -n +1 -f --pid=$runner "$log" | tr -d '\r' | sed -n 's/^\(RUN\|IDLE\|warm\|idle\|warning\)/  &/p' || true
runner_status=0
wait $runner || runner_status=$?
cleanup
trap - EXIT

result() { tr -d '\r' <"$log" | awk -v row="$1" '$1 == "RESULT" && $2 == row { $1 = ""; $2 = ""; print; exit }'; }
read -r n1 k1 b1 <<<"$(result B1)"
read -r ns ks bs <<<"$(result SHOWN)"
read -r n2 k2 b2 <<<"$(result B2)"
read -r ng kg bg <<<"$(result GONE)"
read -r nw kws bws <<<"$(result WS)"
read -r np kpf bpf <<<"$(result PF)"
read -r n4 k4 b4 eps4 secs4 src4 <<<"$(result B4)"
: "${n1:=0}" "${n2:=0}" "${nw:=0}" "${np:=0}" "${n4:=0}"

# verdict <value> <limit>: PASS when value <= limit (both numbers).
verdict() { awk -v v="$1" -v l="$2" 'BEGIN { print (v + 0 <= l + 0) ? "PASS" : "MISS" }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b + 0 == 0) print "n/a"; else printf "%.3f", a / b }'; }
kib() { awk -v b="$1" 'BEGIN { printf "%.1f KiB", b / 1024 }'; }

table="$state/table.md"
{
    echo "| Row | What is measured | Kelvara | Compared with | Ratio | Goal | Result |"
    echo "|---|---|---|---|---|---|---|"
    if [ "$n1" -gt 0 ]; then
        r1=$(ratio "$k1" "$b1")
        echo "| B1 start-up | process creation -> stand-in's start stamp, median of $n1 pairs (dialog shown after: Kelvara $ks ms, baseline $bs ms) | $k1 ms | baseline $b1 ms | $r1 | <= 1.05 | $(verdict "$r1" 1.05) |"
        r2=$(ratio "$k2" 3000)
        excess=$(awk -v k="$k2" 'BEGIN { printf "%+.1f", k - 3000 }')
        echo "| B2 hand-over | finding poll tick -> exit, median of $n2 runs (dialog gone after $kg ms; baseline WM_CLOSE -> dialog gone $bg ms, -> exit $b2 ms) | $k2 ms | 3000 ms timer | $r2 ($excess ms) | excess <= 20 ms | $(verdict "$excess" 20) |"
    else
        echo "| B1 start-up | no complete pair: see $log | | | | <= 1.05 | MISS |"
        echo "| B2 hand-over | no complete pair: see $log | | | | excess <= 20 ms | MISS |"
    fi
    echo "| B3 size x86_64 | build/win64/Kelvara.exe, stripped | $size64 B ($(kib "$size64")) | limit 98304 B (96 KiB) | $(ratio "$size64" 98304) | <= 96 KiB | $(verdict "$size64" 98304) |"
    echo "| B3 size i686 | build/win32/Kelvara.exe, stripped | $size32 B ($(kib "$size32")) | limit 65536 B (64 KiB) | $(ratio "$size32" 65536) | <= 64 KiB | $(verdict "$size32" 65536) |"
    echo "| B3 DLLs x86_64 | imported DLLs | $dlls64 | system DLLs | - | system only | $([ -z "$foreign64" ] && echo PASS || echo "MISS ($foreign64)") |"
    echo "| B3 DLLs i686 | imported DLLs | $dlls32 | system DLLs | - | system only | $([ -z "$foreign32" ] && echo PASS || echo "MISS ($foreign32)") |"
    echo "| B3 KelvaraConfig size | x86_64 / i686, stripped | $csize64 B ($(kib "$csize64")) / $csize32 B ($(kib "$csize32")) | - | - | reported | - |"
    echo "| B3 KelvaraConfig DLLs | x86_64 / i686 | $cdlls | system DLLs | - | system only | $([ -z "$cforeign" ] && echo PASS || echo "MISS ($cforeign)") |"
    if [ "$nw" -gt 0 ]; then
        rw=$(ratio "$kws" "$bws")
        rp=$(ratio "$kpf" "$bpf")
        echo "| B3 memory | PeakWorkingSetSize, Kelvara polling vs baseline idle, median of $nw pairs | $kws KiB | baseline $bws KiB | $rw | <= 1.10 | $(verdict "$rw" 1.10) |"
        echo "| B3 memory | PeakPagefileUsage, same samples | $kpf KiB | baseline $bpf KiB | $rp | <= 1.10 | $(verdict "$rp" 1.10) |"
    else
        echo "| B3 memory | no sample: see $log | | | | <= 1.10 | MISS |"
    fi
    if [ "$n4" -gt 0 ]; then
        r4=$(awk -v k="$k4" -v b="$b4" -v e="$eps4" 'BEGIN { printf "%.3f", (k + e) / (b + e) }')
        echo "| B4 idle cost | user+kernel CPU over $secs4 s, side by side ($src4), ratio (K+e)/(B+e) | $k4 ms | baseline $b4 ms | $r4 | <= 1.05 | $(verdict "$r4" 1.05) |"
    else
        echo "| B4 idle cost | no measurement: see $log | | | | <= 1.05 | MISS |"
    fi
} >"$table"

elapsed=$(($(date +%s) - run_started))
echo
cat "$table"
echo
echo "B4 ratio = (Kelvara + e) / (baseline + e), e = ${eps4:-?} ms: the step in which this system counts CPU time."
echo "Baseline program: $baseline_size B stripped. Raw figures: $log"
echo "Machine: $(nproc) CPUs, $(lscpu | sed -n 's/^Model name:[[:space:]]*//p' | head -1), Linux $(uname -r), $(/usr/lib/wine/wine64 --version)"
echo "Run time: $((elapsed / 60)) min $((elapsed % 60)) s"
[ "$runner_status" -eq 0 ] || echo "bench: the runner reported incomplete measurements (status $runner_status)" >&2
exit "$runner_status"
