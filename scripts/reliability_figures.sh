#!/usr/bin/env bash
# Writes the reliability figures of the last runs into docs/RELIABILITY.md (and the one-line
# summary into README.md), between their marker comments, so that no figure there is copied by
# hand:
#   fault matrix   from the native suite's build/native/tests/native/fault_matrix.txt
#   fuzz table     from the fuzz stage's build/fuzz/ctest.log (ctest -V --output-log)
#   long fuzz run  from the logs scripts/fuzz.sh leaves in build/fuzz/fuzz/, when there are any
# A block whose source is missing is left as it was, and said so. Exit status 1 when no source
# exists at all.
#   scripts/reliability_figures.sh [--fault-matrix FILE] [--fuzz-log FILE] [--long-logs DIR]
set -euo pipefail
cd "$(dirname "$0")/.."

matrix=build/native/tests/native/fault_matrix.txt
fuzz_log=build/fuzz/ctest.log
long_logs=build/fuzz/fuzz
while [ $# -gt 0 ]; do
    case $1 in
        --fault-matrix) matrix=$2; shift 2 ;;
        --fuzz-log) fuzz_log=$2; shift 2 ;;
        --long-logs) long_logs=$2; shift 2 ;;
        *) echo "usage: $0 [--fault-matrix FILE] [--fuzz-log FILE] [--long-logs DIR]" >&2; exit 2 ;;
    esac
done

doc=docs/RELIABILITY.md
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
day() { date -u -r "$1" '+%Y-%m-%d %H:%M UTC'; }
# with_commas <n>: 12345678 -> 12,345,678
with_commas() { echo "$1" | sed ':a; s/\([0-9]\)\([0-9]\{3\}\)\($\|,\)/\1,\2\3/; ta'; }
written=0
summary_matrix="" summary_fuzz=""

# --- fault matrix -------------------------------------------------------------------------
if [ -s "$matrix" ]; then
    line=$(head -n 1 "$matrix")
    changed=$(sed -n 's/^\[ fault matrix \] \([0-9]*\) faults that change the run.*/\1/p' <<<"$line")
    specified=$(sed -n 's/.*: \([0-9]*\) ended as specified;.*/\1/p' <<<"$line")
    crash=$(sed -n 's/.*; \([0-9]*\) more left the run as it was.*/\1/p' <<<"$line")
    if [ -z "$changed" ] || [ -z "$specified" ] || [ -z "$crash" ]; then
        echo "reliability_figures: $matrix does not hold the fault matrix's line: $line" >&2
        exit 1
    fi
    injected=$((changed + crash))
    {
        echo "The native suite's own line, from its run of $(day "$matrix"):"
        echo
        echo '```'
        echo "$line"
        echo '```'
        echo
        echo "$injected faults injected: $changed changed the run and $specified of those ended as" \
            "specified; the other $crash left the run exactly as a clean one and were crash checks."
    } >"$tmp/matrix.md"
    scripts/put_between.sh "$doc" '<!-- fault-matrix:begin -->' '<!-- fault-matrix:end -->' "$tmp/matrix.md"
    summary_matrix="fault matrix: $injected faults injected, $specified of the $changed that change the run ended as specified, the other $crash were crash checks"
    written=1
else
    echo "reliability_figures: no $matrix (run the native suite first); fault matrix left as it was"
fi

# --- fuzz table (the test command's short run) ---------------------------------------------
# ctest -V prefixes a test's output with "<number>: "; "Test #<number>: <name>" lines name them
# and carry their verdict.
if [ -s "$fuzz_log" ]; then
    tr -d '\r' <"$fuzz_log" | awk '
        match($0, /Test #[0-9]+: fuzz\.[a-z_]+/) {
            split(substr($0, RSTART + 6, RLENGTH - 6), a, ": ")
            name[a[1]] = substr(a[2], 6)
            pending = a[1]
        }
        # The verdict follows the name, on the same line or (in the output log) the next.
        pending != "" && /(Passed|Failed|Exception|Timeout|Not Run)/ {
            result[pending] = $0 ~ /Passed/ ? "passed" : "FAILED"
            pending = ""
        }
        /^[0-9]+: Test command:/ && match($0, /-max_total_time=[0-9]+/) {
            n = $1; sub(":", "", n); seconds[n] = substr($0, RSTART + 16, RLENGTH - 16)
        }
        /^[0-9]+: stat::number_of_executed_units:/ { n = $1; sub(":", "", n); runs[n] = $NF }
        END {
            for (n in name) print n, name[n], (n in seconds ? seconds[n] : "?"), (n in runs ? runs[n] : 0), (n in result ? result[n] : "not run")
        }' | sort -n >"$tmp/fuzz.txt"
    if [ ! -s "$tmp/fuzz.txt" ]; then
        echo "reliability_figures: $fuzz_log names no fuzz target" >&2
        exit 1
    fi
    total=0 failed=0 targets=0
    {
        echo "The test command's fuzz stage, run of $(day "$fuzz_log") (\`$fuzz_log\`):"
        echo
        echo "| target | seconds | executions | result |"
        echo "|---|---|---|---|"
        while read -r _ target seconds runs result; do
            echo "| $target | $seconds | $(with_commas "$runs") | $result |"
            total=$((total + runs)); targets=$((targets + 1))
            [ "$result" = passed ] || failed=$((failed + 1))
        done <"$tmp/fuzz.txt"
        echo "| all $targets | | $(with_commas "$total") | $([ "$failed" -eq 0 ] && echo "no crash" || echo "$failed FAILED") |"
    } >"$tmp/fuzz.md"
    scripts/put_between.sh "$doc" '<!-- fuzz-table:begin -->' '<!-- fuzz-table:end -->' "$tmp/fuzz.md"
    summary_fuzz="fuzzing, 5 s per target: $(with_commas "$total") executions over $targets targets, $([ "$failed" -eq 0 ] && echo "no crash" || echo "$failed FAILED")"
    written=1
else
    echo "reliability_figures: no $fuzz_log (run the fuzz stage first); fuzz table left as it was"
fi

# --- the long run of scripts/fuzz.sh --------------------------------------------------------
# Each target's log ends with libFuzzer's "Done <n> runs in <s> second(s)" or with a crash.
logs=$(ls "$long_logs"/*.log 2>/dev/null || true)
if [ -n "$logs" ]; then
    newest=$(ls -t $logs | sed -n 1p)
    total=0
    {
        echo "\`scripts/fuzz.sh\`, run of $(day "$newest"):"
        echo
        echo "| target | seconds | executions | result |"
        echo "|---|---|---|---|"
        for log in $logs; do
            target=$(basename "$log" .log)
            runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | tail -n 1 | awk '{print $2}')
            seconds=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$log" | tail -n 1)
            if grep -q 'ERROR: libFuzzer\|ERROR: AddressSanitizer\|Test unit written to' "$log"; then
                result="CRASH"
            else
                result="no crash"
            fi
            echo "| $target | ${seconds:-?} | $(with_commas "${runs:-0}") | $result |"
            total=$((total + ${runs:-0}))
        done
        echo "| all | | $(with_commas "$total") | |"
    } >"$tmp/long.md"
    scripts/put_between.sh "$doc" '<!-- fuzz-long:begin -->' '<!-- fuzz-long:end -->' "$tmp/long.md"
    written=1
fi

if [ -n "$summary_matrix" ] && [ -n "$summary_fuzz" ]; then
    echo "Last native and fuzz runs: $summary_matrix; $summary_fuzz." >"$tmp/summary.md"
    scripts/put_between.sh README.md '<!-- reliability-summary:begin -->' '<!-- reliability-summary:end -->' "$tmp/summary.md"
fi
[ "$written" -eq 1 ] || exit 1
echo "reliability_figures: $doc updated"
