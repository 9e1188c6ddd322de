#!/usr/bin/env bash
# The naming rule and the bug-prone checks of .clang-tidy over the product sources, on the
# native build's compile commands. Any finding fails.
#   scripts/tidy.sh --all   also the naming rule over the tests, fuzz targets, tools and
#                           benchmark (the Win32 ones on the win64 build's compile commands,
#                           which clang reads as MinGW code)
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build/native/compile_commands.json ] || cmake --preset native >/dev/null
if ! run-clang-tidy -quiet -p build/native -j 2 "$PWD/(app|launcher|launch_log|event_log|config|model|placement_step|settings|settings_app|settings_window|setup|platform)/" \
        >build/native/tidy.log 2>&1; then
    grep -E "(warning|error):" build/native/tidy.log | sort -u
    echo "clang-tidy: findings above (full log: build/native/tidy.log)"
    exit 1
fi
echo "clang-tidy: no findings in the product sources"

if [ "${1:-}" = "--all" ]; then
    if ! run-clang-tidy -quiet -p build/native -j 2 -checks='-*,readability-identifier-naming' \
            -header-filter="$PWD/(tests|fuzz)/" "$PWD/(tests|fuzz)/" >build/native/tidy-tests.log 2>&1; then
        grep -E "(warning|error):" build/native/tidy-tests.log | sort -u
        echo "clang-tidy: naming findings above (full log: build/native/tidy-tests.log)"
        exit 1
    fi
    cmake --preset win64 -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
    gcc_include=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")/include
    # The files built as the products are (-ffat-lto-objects, which clang does not know) are
    # read all the same: that flag changes no line of them.
    if ! run-clang-tidy -quiet -p build/win64 -j 2 -checks='-*,readability-identifier-naming' \
            -header-filter="$PWD/(tests|tools|bench)/" \
            -extra-arg=-Wno-ignored-optimization-argument \
            -extra-arg=--target=x86_64-w64-mingw32 -extra-arg=-isystem"$gcc_include/c++" \
            -extra-arg=-isystem"$gcc_include/c++/x86_64-w64-mingw32" \
            "$PWD/(tests|tools|bench)/" >build/win64/tidy.log 2>&1; then
        grep -E "(warning|error):" build/win64/tidy.log | sort -u
        echo "clang-tidy: naming findings above (full log: build/win64/tidy.log)"
        exit 1
    fi
    echo "clang-tidy: the tests, tools and benchmark follow the naming rule"
fi
