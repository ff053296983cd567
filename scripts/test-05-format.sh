#!/usr/bin/env bash
# Every C++ source of the project in the one format of .clang-format: a file that
# clang-format would change fails the run, with the first lines of what it would change.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t dateien < <(git ls-files -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' \
                                      'tools/*.cpp' 'tools/*.h')
abweichend=0
for datei in "${dateien[@]}"; do
    if ! clang-format --dry-run --Werror "$datei" 2>/dev/null; then
        echo "not formatted: $datei"
        clang-format "$datei" | diff -u "$datei" - | head -20 || true
        abweichend=$((abweichend + 1))
    fi
done
if [ "$abweichend" -gt 0 ]; then
    echo "$abweichend of ${#dateien[@]} files not formatted; run: clang-format -i FILE" >&2
    exit 1
fi
echo "all ${#dateien[@]} files formatted"
