#!/usr/bin/env bash
# Resident memory of the game with the solved endings' tables in its cache folder and
# without them: build/lindenhof in a private Xvfb, a kept tournament of 3 dark stones
# (the player, jumping) against 4 white ones (the Meister, to move) taken up at start.
# Prints VmRSS from /proc/PID/status three seconds after the question was answered (the
# tables are read by then) and after the Meister has played up to five turns in the
# ending, the player jumping in between, and the ratio with / without.
#
#   tools/endspielspeicher/endspielspeicher.sh TAFELORDNER [BUILD]
#   tools/endspielspeicher/endspielspeicher.sh --bau [BUILD]
#
# TAFELORDNER holds the six tables (lindenhof_endspiel erzeuge TAFELORDNER); they are
# linked into a cache folder of the run's own, the real ~/.cache stays untouched. With
# --bau the game starts with an empty cache folder instead and makes all six tables
# itself, as it does at the Meister's first search (some five minutes of a core); it
# prints the peak resident memory (VmHWM) once they are all there.
set -uo pipefail
cd "$(dirname "$0")/../.." || exit 1
wurzel=$PWD
bau=0
if [ "${1:-}" = --bau ]; then
    bau=1
    tafeln=""
else
    tafeln=$(realpath "${1:?Aufruf: endspielspeicher.sh TAFELORDNER|--bau [BUILD]}")
fi
build=$(realpath "${2:-$wurzel/build}")
if [ "$bau" = 1 ]; then unset LINDENHOF_ENDSPIELE_BAUEN; else export LINDENHOF_ENDSPIELE_BAUEN=0; fi
arbeit=$(mktemp -d "${TMPDIR:-/tmp}/lindenhof-speicher.XXXXXX")
# shellcheck source-path=SCRIPTDIR/../..
. tests/e2e/ablauf.sh
. tests/e2e/bildschirm.sh
trap 'stoppe_alle; rm -rf "$arbeit"' EXIT

DUNKEL=(1 26 32)
WEISS=(5 10 17 23)

# rss PID: VmRSS in MiB, and the part of it that is mapped files (the tables among
# them), as "RSS/FILE".
rss() {
    awk '$1 == "VmRSS:" { r = $2 } $1 == "RssFile:" { f = $2 }
         END { printf "%.1f/%.1f", r / 1024, f / 1024 }' "/proc/$1/status"
}

# halte_turnier_fest HOME: the kept tournament of the ending, as the program keeps it
# (the record of a tournament file; the course may be missing).
halte_turnier_fest() {
    local ordner=$1/.local/share/Lindenhof/Lindenhof
    mkdir -p "$ordner"
    python3 - "$ordner/laufendes-turnier.sav" "${DUNKEL[*]}" "${WEISS[*]}" <<'PY'
import sys
sys.path.insert(0, "tests/fixtures")
from erzeuge import rekord
brett = ["0"] * 32
for p in sys.argv[2].split(): brett[int(p) - 1] = "1"
for p in sys.argv[3].split(): brett[int(p) - 1] = "2"
with open(sys.argv[1], "wb") as f:
    f.write(rekord("".join(brett), (0, 0), (3, 4), 2, 2, 0, "Anna", "Computer", staerke=3))
PY
}

# sprung BOARD: a jump of a dark stone that closes no mill, as "FROM TO".
sprung() {
    python3 - "$1" <<'PY'
import random, sys
sys.path.insert(0, "tests/fixtures")
from erzeuge import MUEHLEN
b = sys.argv[1]
dunkel = [p + 1 for p, c in enumerate(b) if c == "1"]
leer = [p + 1 for p, c in enumerate(b) if c == "."]
wahl = [(v, n) for v in dunkel for n in leer
        if not any(n in m and all(q != v and (q == n or b[q - 1] == "1") for q in m)
                   for m in MUEHLEN)]
v, n = random.Random(len(wahl)).choice(wahl)
print(v, n)
PY
}

ziehe_feld() {
    local x y x2 y2
    read -r x y <<<"$(mitte "$1")"
    read -r x2 y2 <<<"$(mitte "$2")"
    xdotool mousemove "$x" "$y" mousedown 1 sleep 0.1 mousemove $(((x + x2) / 2)) \
        $(((y + y2) / 2)) sleep 0.1 mousemove "$x2" "$y2" sleep 0.1 mouseup 1
}

# messe NAME WITH_TABLES: one run; prints "NAME start MiB after MiB turns".
messe() {
    local name=$1 mit=$2 heim=$arbeit/home-$1 zuege=0 vorher
    mkdir -p "$heim/.config/Lindenhof" "$heim/.cache/Lindenhof/Lindenhof/endspiele"
    printf '[Optionen]\nGroesse=1\n' >"$heim/.config/Lindenhof/Lindenhof.conf"
    [ "$mit" = 1 ] && ln -s "$tafeln"/endspiel-*.tafel "$heim/.cache/Lindenhof/Lindenhof/endspiele/"
    halte_turnier_fest "$heim"
    starte "$arbeit/$name.log" env -u DBUS_SESSION_BUS_ADDRESS -u SESSION_MANAGER \
        -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 HOME="$heim" \
        XDG_CONFIG_HOME="$heim/.config" XDG_DATA_HOME="$heim/.local/share" \
        XDG_CACHE_HOME="$heim/.cache" XDG_RUNTIME_DIR="$arbeit" "$build/lindenhof"
    spiel=$pid
    if ! warte_bis 20 fenster_da "$spiel" "Bestätigung"; then
        echo "$name: the question to go on does not come" >&2
        return 1
    fi
    tippe "$(fenster "$spiel" "Bestätigung")" Return
    haupt=$(fenster "$spiel" "Lindenhof")
    vermesse_hauptfenster "$haupt" 1
    sleep 3
    local start
    start=$(rss "$spiel")
    while [ "$zuege" -lt 5 ]; do
        vorher=$brett
        brett_stabil "$name-$zuege" || break
        [ "$brett" != "${vorher:-}" ] || break   # the Meister did not move
        zuege=$((zuege + 1))
        [ "${brett//[^1]/}" = 111 ] || break       # the player lost a stone: game over
        read -r von nach <<<"$(sprung "$brett")"
        ziehe_feld "$von" "$nach"
        sleep 0.5
    done
    echo "$name $start $(rss "$spiel") $zuege"
    stoppe "$spiel"
}

# baue: the game makes the six tables; prints the peak of its resident memory.
baue() {
    local heim=$arbeit/home-bau i
    local ordner=$heim/.cache/Lindenhof/Lindenhof/endspiele
    mkdir -p "$heim/.config/Lindenhof"
    printf '[Optionen]\nGroesse=1\n' >"$heim/.config/Lindenhof/Lindenhof.conf"
    halte_turnier_fest "$heim"
    starte "$arbeit/bau.log" env -u DBUS_SESSION_BUS_ADDRESS -u SESSION_MANAGER \
        -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 HOME="$heim" \
        XDG_CONFIG_HOME="$heim/.config" XDG_DATA_HOME="$heim/.local/share" \
        XDG_CACHE_HOME="$heim/.cache" XDG_RUNTIME_DIR="$arbeit" "$build/lindenhof"
    spiel=$pid
    warte_bis 20 fenster_da "$spiel" "Bestätigung" || { echo "no question to go on" >&2; return 1; }
    tippe "$(fenster "$spiel" "Bestätigung")" Return
    for ((i = 0; i < 1800; i++)); do
        [ "$(find "$ordner" -name 'endspiel-*.tafel' 2>/dev/null | wc -l)" = 6 ] && break
        sleep 1
    done
    awk -v s="$i" '$1 == "VmHWM:" { printf "Tafeln gebaut in %d s, höchstens %.0f MiB resident\n", s, $2 / 1024 }' \
        "/proc/$spiel/status"
    stoppe "$spiel"
}

starte_xvfb 1024x768 || exit 1
if [ "$bau" = 1 ]; then
    baue
    exit
fi
brett=""
read -r _ ohneStart ohneNach ohneZuege <<<"$(messe ohne 0)"
brett=""
read -r _ mitStart mitNach mitZuege <<<"$(messe mit 1)"
printf 'ohne Tafeln: %s MiB beim Start, %s MiB nach %s Zügen des Meisters (VmRSS/RssFile)\n' \
    "$ohneStart" "$ohneNach" "$ohneZuege"
printf 'mit Tafeln:  %s MiB beim Start, %s MiB nach %s Zügen des Meisters (VmRSS/RssFile)\n' \
    "$mitStart" "$mitNach" "$mitZuege"
awk -v a="${mitStart%/*}" -v b="${ohneStart%/*}" -v c="${mitNach%/*}" -v d="${ohneNach%/*}" \
    'BEGIN { printf "Verhältnis: %.2f beim Start, %.2f nach den Zügen\n", a / b, c / d }'
