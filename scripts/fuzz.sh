#!/usr/bin/env bash
# The long fuzz run: every libFuzzer target in fuzz/ for a given time (default 600 s each), two at a time.
# Prints each target's executions and whether it found a crash; crashing inputs are kept in
# build/fuzz/fuzz/ as crash-* files.
#   scripts/fuzz.sh [seconds per target]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}

scripts/deps.sh clang libclang-rt-14-dev
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz >/dev/null

out=build/fuzz/fuzz
run() {
    local target=$1
    mkdir -p "$out/corpus/$target"
    if "$out/fuzz_$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$out/" "$out/corpus/$target" "fuzz/corpus/$target" \
        >"$out/$target.log" 2>&1; then
        result="no crash"
    else
        result="CRASH (see $out/$target.log)"
    fi
    runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$out/$target.log" | tail -1 | awk '{print $2}')
    printf '%-16s %12s executions  %s\n' "$target" "${runs:-?}" "$result"
}
# Every target in fuzz/, as the build makes them: none is left out, and a new one is run too.
targets=()
for source in fuzz/fuzz_*.cpp; do
    name=${source#fuzz/fuzz_}
    targets+=("${name%.cpp}")
done
echo "fuzzing each of ${#targets[@]} targets for $seconds s"
for ((i = 0; i < ${#targets[@]}; i += 2)); do
    run "${targets[i]}" &
    if [ $((i + 1)) -lt ${#targets[@]} ]; then
        run "${targets[i + 1]}" &
    fi
    wait
done
