#!/usr/bin/env bash
# The naming rule and the bug-prone checks of .clang-tidy over the product sources, on the
# native build's compile commands. Any finding fails.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build/native/compile_commands.json ] || cmake --preset native >/dev/null
if ! run-clang-tidy -quiet -p build/native -j 2 "$PWD/(app|launcher|about|config|model|settings|platform)/" \
        >build/native/tidy.log 2>&1; then
    grep -E "(warning|error):" build/native/tidy.log | sort -u
    echo "clang-tidy: findings above (full log: build/native/tidy.log)"
    exit 1
fi
echo "clang-tidy: no findings in the product sources"
