#!/usr/bin/env bash
# A bounded fuzzing run on the tournament file reader (and the play that follows a
# loaded record), with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)
sekunden=${LINDENHOF_FUZZ_SEKUNDEN:-60}

CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DLINDENHOF_FUZZ=ON -DLINDENHOF_SANITIZE=ON -DLINDENHOF_GUI=OFF -DLINDENHOF_TESTS=OFF >/dev/null
cmake --build build-fuzz --target lindenhof_fuzz_turnier -j "$jobs"

mkdir -p build-fuzz/korpus
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export ASAN_OPTIONS=abort_on_error=1
build-fuzz/tools/fuzz/lindenhof_fuzz_turnier -max_total_time="$sekunden" -max_len=512 \
  -print_final_stats=1 build-fuzz/korpus tests/fixtures 2>&1 | tail -n 25
exit "${PIPESTATUS[0]}"
