#!/usr/bin/env bash
# Which of Kelvara's own files the code of one path runs through, as a reader following it must
# open them. The native tests run the path on the simulated desktop in a build with coverage; gdb
# stops them where the path starts and ends, and every product file that ran a line in between
# is listed (platform/ apart: it is the framework layer under every path).
#   scripts/path_files.sh launch    Kelvara's start up to the shell's start of Pro Tools
#   scripts/path_files.sh capture   Kelvara Settings' Capture, from the button to the reply
# The program's entry file (app/main.cpp, settings_app/main.cpp), which defines the one
# application object that the tests make themselves, and the elevated process of Capture
# (settings_app/settings_app.cpp, which hands the step's switch to placement_step/) are named
# after the list: they are not reached on the simulated desktop.
set -euo pipefail
cd "$(dirname "$0")/.."
top=$PWD

case ${1:-} in
    launch)
        case_filter=Launching.CaptionBaseIsTheCaptionAtTheLaunch
        from=CWinApp::Run to=platform::ShellOpen finish=""
        also=(app/main.cpp) ;;
    capture)
        case_filter='Table/Capture.*/2_success'
        from=CCapture::OnCapture to="" finish=yes
        also=(settings_app/main.cpp settings_app/settings_app.cpp) ;;
    *) echo "usage: $0 launch|capture" >&2; exit 2 ;;
esac

scripts/deps.sh gdb
build=build/paths
# The hooks that gdb calls must be linked in although nothing else calls them.
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS="--coverage -O0" \
    -DCMAKE_EXE_LINKER_FLAGS="--coverage -Wl,--undefined=__gcov_dump -Wl,--undefined=__gcov_reset" \
    >"$build.log" 2>&1 || { tail -n 20 "$build.log"; exit 1; }
cmake --build "$build" -j 2 --target kelvara_native_tests >>"$build.log" 2>&1 ||
    { tail -n 20 "$build.log"; exit 1; }

find "$build" -name '*.gcda' -delete
script=$(mktemp)
trap 'rm -f "$script"' EXIT
{
    echo "set pagination off"
    echo "set breakpoint pending on"
    echo "break $from"
    echo "run"
    echo "call (void)__gcov_reset()"
    if [ -n "$finish" ]; then
        echo "finish"
    else
        echo "break $to"
        echo "continue"
    fi
    echo "call (void)__gcov_dump()"
    echo "kill"
    echo "quit"
} >"$script"
gdb -q -batch -x "$script" --args "$build/tests/native/kelvara_native_tests" \
    --gtest_filter="$case_filter" >>"$build.log" 2>&1

# Every source file with an executed line, a source and its header counted as one file.
ran=$(cd "$build" && find . -name '*.gcda' -exec gcov -n -o '{}' '{}' \; 2>/dev/null |
    awk '/^File /{ file = $2; gsub(/\047/, "", file) }
         /^Lines executed:/{ share = $0; sub(/^Lines executed:/, "", share); sub(/%.*/, "", share)
                             if (share + 0 > 0) print file }' |
    sed -n "s|^$top/||p" | grep -v -E '^(platform|tests|build)/' | sed 's/\.\(cpp\|h\)$//' |
    sort -u)
if [ -z "$ran" ]; then
    echo "path_files: the path did not run (log: $build.log)" >&2
    exit 1
fi
echo "$ran"
printf '%s (not reached on the simulated desktop)\n' "${also[@]}"
echo "$(($(wc -l <<<"$ran") + ${#also[@]})) files, a source and its header counted as one"
