#!/usr/bin/env bash
# The whole test suite once more, built with AddressSanitizer and
# UndefinedBehaviorSanitizer: any report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLINDENHOF_SANITIZE=ON -DLINDENHOF_WERROR=ON >/dev/null
cmake --build build-asan -j "$jobs"

export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen
# The core keeps leak detection; the widget tests run without it, because the
# font and display libraries below Qt keep caches alive until the process ends.
# Every other test program keeps it, so a new one is never left out of the run.
widgets='test_view|test_klang|test_ablage|test_dialoge|test_hauptfenster|test_studie'
ASAN_OPTIONS=abort_on_error=1:detect_leaks=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs" -LE "$widgets"
ASAN_OPTIONS=abort_on_error=1:detect_leaks=0 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs" -L "$widgets"
