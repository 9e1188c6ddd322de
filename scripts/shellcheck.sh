#!/usr/bin/env bash
# Every shell script of ours through ShellCheck at warning level: the scripts, the tests', the
# packaging's, the benchmark's and the CI entry, with the files they source. Any finding fails.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t scripts < <(find scripts tests packaging bench -name '*.sh' -type f | sort)
scripts+=(.ci/run)
if ! shellcheck -S warning -x "${scripts[@]}"; then
    echo "shellcheck: findings above"
    exit 1
fi
echo "shellcheck: ${#scripts[@]} scripts, no warnings"
