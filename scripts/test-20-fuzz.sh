#!/usr/bin/env bash
# Bounded fuzzing runs, with AddressSanitizer and UndefinedBehaviorSanitizer, on every
# file the program reads: the tournament file (and the play that follows a loaded
# record), the kept tournament's course and its analysis, games as text, the wave
# files, the picture cache and the settings file. Each starts from its seed corpus of real files. README says how to
# run them long.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)
# LINDENHOF_FUZZ_SEKUNDEN sets the time of every target; else the tournament file has
# a minute and the others 15 seconds each.
sekunden=${LINDENHOF_FUZZ_SEKUNDEN:-}

CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DLINDENHOF_FUZZ=ON -DLINDENHOF_SANITIZE=ON -DLINDENHOF_GUI=OFF -DLINDENHOF_TESTS=OFF >/dev/null
ziele=(turnier verlauf analyse partietext welle bildvorrat einstellungen)
cmake --build build-fuzz -j "$jobs" --target "${ziele[@]/#/lindenhof_fuzz_}"

export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export ASAN_OPTIONS=abort_on_error=1
# name, seconds, longest input, seed folders
lauf() {
  local name=$1 zeit=$2 laenge=$3
  shift 3
  local korpus=build-fuzz/korpus-$name
  [ "$name" = turnier ] && korpus=build-fuzz/korpus
  mkdir -p "$korpus"
  echo "== fuzz $name"
  # A claimed size must never become an allocation: 64 MB is far above any real file.
  build-fuzz/tools/fuzz/lindenhof_fuzz_"$name" -max_total_time="${sekunden:-$zeit}" \
    -max_len="$laenge" -malloc_limit_mb=64 -timeout=10 -print_final_stats=1 \
    "$korpus" "$@" 2>&1 | tail -n 12
  return "${PIPESTATUS[0]}"
}
lauf turnier 60 512 tests/fixtures
lauf verlauf 15 65536 tools/fuzz/korpus/verlauf tests/fixtures
lauf analyse 15 8192 tools/fuzz/korpus/analyse
lauf partietext 15 8192 tools/fuzz/korpus/partietext
lauf welle 15 12000 tools/fuzz/korpus/welle
lauf bildvorrat 15 8192 tools/fuzz/korpus/bildvorrat
# QSettings keeps each file it has read in a cache of its own; the leak check after
# every run would take that for a leak and run many times slower.
lauf einstellungen 15 4096 -detect_leaks=0 -dict=tools/fuzz/einstellungen.dict tools/fuzz/korpus/einstellungen
