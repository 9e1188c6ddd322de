#!/usr/bin/env bash
# Every test: the native suite on the simulated desktop and the source checks, the fuzz targets,
# Kelvara.exe and KelvaraConfig.exe under Wine end to end, the 32-bit build (compiled only: it
# cannot run on 64-bit-only kernels), then the release packages, installed under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh clang libclang-rt-14-dev clang-tidy

echo "== native: logic on the simulated desktop"
cmake --preset native >/dev/null
cmake --build --preset native
# The fault matrix writes its summary beside itself; the line shown is the one of this run.
rm -f build/native/tests/native/fault_matrix.txt
ctest --preset native
cat build/native/tests/native/fault_matrix.txt

echo "== tidy: the naming rule and bug-prone checks over the product sources"
scripts/tidy.sh

echo "== fuzz: the decoders, a few seconds each on the committed corpus"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
# The fuzzers talk a lot: their output goes to a log, of which the results are shown.
if ! ctest --preset fuzz -V --output-log build/fuzz/ctest.log >/dev/null; then
    tail -n 60 build/fuzz/ctest.log
    echo "fuzzing found a fault (log: build/fuzz/ctest.log)"
    exit 1
fi
grep -E 'Test #[0-9]+:|stat::number_of_executed_units' build/fuzz/ctest.log

echo "== win64: Kelvara.exe under Wine"
cmake --preset win64 >/dev/null
cmake --build --preset win64
ctest --preset win64

echo "== win32: 32-bit Kelvara.exe (build only)"
cmake --preset win32 >/dev/null
cmake --build --preset win32

echo "== packages: zips and installers, installed, upgraded and removed under Wine"
scripts/package.sh
tests/package/test.sh

echo "== all tests passed"
