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
# The table's rows, one weight a line: row column value.
tabelle() {
  sed -n '/Gewichte{{/,$p' "$1" | grep '{{' | tr -d '{}' |
    awk -F', *' '{ for (i = 1; i <= NF; ++i) if ($i != "") print NR, i - 1, $i + 0 }'
}
tabelle "$dir/alt.txt" >"$dir/alt"
tabelle "$dir/neu.txt" >"$dir/neu"
[ "$(wc -l <"$dir/alt")" -eq "$(wc -l <"$dir/neu")" ] || { echo "Tabellen ungleich lang"; exit 1; }
bewegt=$(paste -d' ' "$dir/alt" "$dir/neu" | awk '$3 != $6 { print $2 }' | sort -un | tr '\n' ' ')
echo "bewegt: $bewegt"
[ -n "$bewegt" ] || { echo "nichts bewegt"; exit 1; }
for spalte in $bewegt; do
  [ "$spalte" = 1 ] || [ "$spalte" = 3 ] || { echo "Spalte $spalte bewegt"; exit 1; }
done
