#!/usr/bin/env bash
# The tuner fits only the features named by --nur: every other weight it prints must be
# the one it started from, and the named ones must move.
set -euo pipefail
tuner=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$tuner" erzeuge --datei "$dir/d.bin" --spiele 30 --knoten 300 --saat 3 >/dev/null
"$tuner" lerne --runden 0 "$dir/d.bin" 2>/dev/null >"$dir/alt.txt"
"$tuner" lerne --runden 30 --nur 1,3 "$dir/d.bin" 2>/dev/null >"$dir/neu.txt"
python3 - "$dir/alt.txt" "$dir/neu.txt" <<'PY'
import re, sys
def tabelle(datei):
    text = open(datei).read()
    text = text[text.index("Gewichte{{"):]
    return [[int(x) for x in re.findall(r"-?\d+", zeile)] for zeile in re.findall(r"\{\{([^{}]*)\}\}", text)]
alt, neu = tabelle(sys.argv[1]), tabelle(sys.argv[2])
assert len(alt) == len(neu) == 4, (alt, neu)
bewegt = set()
for a, n in zip(alt, neu):
    for i, (x, y) in enumerate(zip(a, n)):
        if x != y:
            bewegt.add(i)
assert bewegt and bewegt <= {1, 3}, f"bewegt: {sorted(bewegt)}"
print("nur 1 und 3 bewegt:", sorted(bewegt))
PY
