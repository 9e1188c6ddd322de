#!/usr/bin/env bash
# Every test: the native suite on the simulated desktop and the source checks, the fuzz targets,
# Kelvara.exe, KelvaraConfig.exe and KelvaraSettings.exe under Wine end to end, the same on the
# 32-bit build under an emulated 32-bit Wine, and the release packages, installed under Wine.
# Each stage's time is shown at the end.
#
# usage: scripts/test.sh             every stage
#        scripts/test.sh quick       the edit-build-test loop: the native suite, then one Wine
#                                    case of each program (Kelvara, KelvaraConfig,
#                                    KelvaraSettings) on the 64-bit build
#        scripts/test.sh win32       only the 32-bit end-to-end stage (builds what it needs)
set -euo pipefail
cd "$(dirname "$0")/.."

only=${1:-}
test_started=$(date +%s)
stage_names=()
stage_times=()
stage_started=
stage_name=
# stage NAME [WHAT]: ends the stage that runs (recording its time) and starts NAME.
stage() {
    local now
    now=$(date +%s)
    if [ -n "$stage_name" ]; then
        stage_names+=("$stage_name")
        stage_times+=($((now - stage_started)))
    fi
    stage_name=$1
    stage_started=$now
    [ -z "$stage_name" ] || echo "== $stage_name${2:+: $2}"
}
show_times() {
    stage ""
    echo "== stage times"
    local i total=$(($(date +%s) - test_started))
    for i in "${!stage_names[@]}"; do
        printf '%-22s %4d:%02d\n' "${stage_names[$i]}" $((stage_times[i] / 60)) $((stage_times[i] % 60))
    done
    printf '%-22s %4d:%02d\n' "total (wall clock)" $((total / 60)) $((total % 60))
}
beside_jobs=()
# On any end, the background jobs end too (a failed stage leaves none running).
on_exit() {
    local status=$? job
    for job in "${beside_jobs[@]}"; do kill -- -"$job" 2>/dev/null || true; done
    [ -z "$stage_name" ] || { show_times; [ "$status" -eq 0 ] || echo "== failed in: ${stage_names[-1]}"; }
}
trap on_exit EXIT

# win32 end to end: the i686 Kelvara.exe, KelvaraConfig.exe, stand-in, keeper and driver in a
# 32-bit prefix under the emulated 32-bit Wine (scripts/wine32.sh sets it up, or reuses it).
# Its steps are chained, so that a failure ends it wherever it is called from.
win32_end_to_end() {
    stage "win32 end to end" "the 32-bit build in a 32-bit prefix, under an emulated 32-bit Wine"
    scripts/wine32.sh &&
        cmake --preset win32 >/dev/null &&
        cmake --build --preset win32 &&
        ctest --preset win32
}

# One case of each program under Wine: a whole start with hand-over and placement, a capture
# that Kelvara then applies, and the settings window driven by keys. Enough to tell that each
# program still starts, draws and does its main job; the full suites are the test command's.
smoke_cases='^(e2e\.maximize|config_e2e\.capture_then_kelvara|settings_e2e\.keys_enter)$'

if [ "$only" = "quick" ]; then
    stage native "logic on the simulated desktop"
    cmake --preset native >/dev/null
    cmake --build --preset native
    # The passing tests' lines left out: what fails is shown with its output, then the summary.
    ctest --preset native | grep -v -E '^ +Start +[0-9]+: |^ *[0-9]+/[0-9]+ Test +#[0-9]+: .* Passed +'
    stage "win64 smoke" "one case of each program under Wine"
    cmake --preset win64 >/dev/null
    cmake --build --preset win64
    ctest --preset win64 -R "$smoke_cases"
    show_times
    echo "== the quick loop passed"
    exit 0
elif [ "$only" = "win32" ]; then
    scripts/deps.sh
    win32_end_to_end
    show_times
    echo "== the 32-bit end-to-end stage passed"
    exit 0
elif [ -n "$only" ]; then
    echo "usage: $0 [quick|win32]" >&2
    exit 2
fi

scripts/deps.sh clang libclang-rt-14-dev clang-tidy wixl msitools zip unzip faketime osslsigncode \
    openssl shellcheck

# The scripts first: a second or two, and the stages below run them.
stage shellcheck "every shell script at warning level"
scripts/shellcheck.sh

# The order keeps both cores busy: the Wine suites mostly wait on the programs' own timers (the
# 32-bit one takes about a third of a core), so each runs in the background as soon as its build
# is done, beside the native, tidy and fuzz stages that compile and run in the foreground; so do
# the release checks (hardening, a second build of the packages that must match the first,
# signing) and after them the package tests. The 32-bit Wine is fetched (mostly waiting on the
# network) from the start. What ran in the background is shown at the end.
# What only needs processor time (compiling, clang-tidy, fuzzing) runs niced: a Wine case that
# waits for a window or types a key needs the processor at once, a compile only in the end.
niced="nice -n 10"
export niced
beside=build/beside
rm -rf "$beside"
mkdir -p "$beside"
# beside NAME COMMAND...: runs COMMAND in the background, its output in $beside/NAME.log, its
# status and seconds beside it.
beside() {
    local name=$1
    shift
    setsid bash -c '
        name=$1 folder=$2
        shift 2
        started=$(date +%s)
        "$@" >"$folder/$name.log" 2>&1
        echo $? >"$folder/$name.status"
        echo $(($(date +%s) - started)) >"$folder/$name.seconds"
    ' beside "$name" "$beside" "$@" &
    beside_jobs+=($!)
}
# What runs under the 32-bit Wine waits for its set-up.
wine32_ready() {
    while [ ! -f "$beside/32-bit Wine set-up.status" ]; do sleep 1; done
    [ "$(cat "$beside/32-bit Wine set-up.status")" = 0 ] || { echo "the 32-bit Wine set-up failed"; return 1; }
}
export -f wine32_ready
export beside
trap 'for job in "${beside_jobs[@]}"; do kill -- -"$job" 2>/dev/null || true; done; exit 130' INT TERM

beside "32-bit Wine set-up" scripts/wine32.sh
stage "win64 build" "the three programs and the test programs for x86_64; their suite then runs beside"
cmake --preset win64 >/dev/null
cmake --build --preset win64
beside "win64 end to end" ctest --preset win64

stage "win32 build, packages" "the i686 build, then the release packages; both checked beside"
cmake --preset win32 >/dev/null
$niced cmake --build --preset win32
beside "win32 end to end" bash -c 'wine32_ready && ctest --preset win32'
$niced scripts/package.sh
# The package tests build their upgrade package in the packages' build folders, which the release
# checks compare and sign: they come after them.
beside "release checks, package tests" bash -c '
    $niced tests/hardening/test.sh &&
        $niced tests/package/reproducible.sh &&
        tests/package/signing.sh &&
        tests/package/winget.sh &&
        wine32_ready &&
        tests/package/test.sh'

stage native "logic on the simulated desktop"
cmake --preset native >/dev/null
$niced cmake --build --preset native
# The fault matrix writes its summary beside itself; the line shown is the one of this run.
rm -f build/native/tests/native/fault_matrix.txt
# The passing suites' lines left out: what fails is shown with its output, then the summary.
ctest --preset native | grep -v -E '^ +Start +[0-9]+: |^ *[0-9]+/[0-9]+ Test +#[0-9]+: .* Passed +'
fault_summary=build/native/tests/native/fault_matrix.txt
if [ ! -f "$fault_summary" ]; then
    echo "the fault matrix wrote no summary ($fault_summary is missing): its test did not run" >&2
    exit 1
fi
cat "$fault_summary"
for program in build/native/tests/native/kelvara_native_tests build/native/tests/contract/kelvara_contract_tests; do
    listed=$("$program" --gtest_list_tests)
    echo "$(basename "$program"): $(grep -c '^  ' <<<"$listed") GoogleTest cases in $(grep -c '^[^ ].*\.$' <<<"$listed") suites"
done

stage tidy "the naming rule and bug-prone checks over the product sources"
$niced scripts/tidy.sh

stage fuzz "the decoders, a few seconds each on the committed corpus"
cmake --preset fuzz >/dev/null
$niced cmake --build --preset fuzz
# The fuzzers talk a lot: their output goes to a log, of which the results are shown.
if ! $niced ctest --preset fuzz -V --output-log build/fuzz/ctest.log >/dev/null; then
    tail -n 60 build/fuzz/ctest.log
    echo "fuzzing found a fault (log: build/fuzz/ctest.log)"
    exit 1
fi
grep -E 'Test #[0-9]+:|stat::number_of_executed_units' build/fuzz/ctest.log
# Every target in fuzz/ must have run here, not only been written.
for source in fuzz/fuzz_*.cpp; do
    name=${source#fuzz/fuzz_}
    name=${name%.cpp}
    if ! grep -qE "Test #[0-9]+: fuzz\.$name( |\$)" build/fuzz/ctest.log; then
        echo "the fuzz target $name did not run (fuzz/CMakeLists.txt registers each fuzz_*.cpp)"
        exit 1
    fi
done
# This run's fault-matrix and fuzz figures into docs/RELIABILITY.md and the README's summary.
scripts/reliability_figures.sh

stage "waiting for the Wine suites"
for job in "${beside_jobs[@]}"; do
    wait "$job" || true
done
failed=()
for part in "32-bit Wine set-up" "win64 end to end" "win32 end to end" \
    "release checks, package tests"; do
    echo "== $part (run beside)"
    cat "$beside/$part.log" 2>/dev/null || echo "(no output)"
    stage_names+=("($part, beside)")
    stage_times+=("$(cat "$beside/$part.seconds" 2>/dev/null || echo 0)")
    [ "$(cat "$beside/$part.status" 2>/dev/null || echo 1)" = 0 ] ||
        failed+=("$part (log: $beside/$part.log)")
done
if [ ${#failed[@]} -gt 0 ]; then
    printf 'failed: %s\n' "${failed[@]}" >&2
    exit 1
fi

show_times
echo "== all tests passed"
