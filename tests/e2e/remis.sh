# shellcheck shell=bash
# The Meister's draw offer in the end-to-end run: a kept tournament against the full
# Meister in a 3 v 3 ending the tables call a loss in 10 for Anna, ten turns without a
# mill already behind, the tables of 3 v 3 in the cache folder. Anna defends as long as
# the tables allow; after every one of her turns the table strengths would offer the
# draw, the Meister, winning, never does, and the game ends with its win. Sourced by
# scripts/test-40-x11.sh after ende.sh (behalte_turnier, frage_beantworten).

# kurs_anhaengen FILE BOARD: a course of the one position of the record (Anna to move,
# jumping, three stones a side) whose run of turns without a mill stands at nine.
kurs_anhaengen() {
    python3 - "$1" "$2" <<'PY'
import struct, sys
datei, brett = sys.argv[1], sys.argv[2]
stellung = bytes(int(c) if c in "12" else 0 for c in brett)
stellung += bytes(24) + bytes([0]) + bytes(33) + bytes([0, 3, 0, 3, 1, 3, 9])
inhalt = b"LHV1" + struct.pack("<H", 1) + stellung
h = 2166136261
for x in inhalt:
    h = ((h ^ x) * 16777619) & 0xFFFFFFFF
with open(datei, "ab") as f:
    f.write(inhalt + struct.pack("<I", h))
PY
}

# laengste_abwehr BOARD TABLES: Anna's jump after which the Meister's win is longest,
# as "FROM TO", from the tables' answers for every jump.
laengste_abwehr() {
    local brett=$1 von nach
    for ((von = 1; von <= 32; von++)); do
        [ "${brett:von-1:1}" = 1 ] || continue
        for ((nach = 1; nach <= 32; nach++)); do
            [ "${brett:nach-1:1}" = . ] || continue
            local neu=${brett:0:von-1}.${brett:von}
            neu=${neu:0:nach-1}1${neu:nach}
            echo "$von $nach $neu"
        done
    done >"$arbeit/abwehr.txt"
    awk '{ print $3 " 2" }' "$arbeit/abwehr.txt" | "$build/tools/endspiel/lindenhof_endspiel" wert "$2" |
        paste -d' ' "$arbeit/abwehr.txt" - |
        awk '$4 == "gewinn" && $5 > bester { bester = $5; zug = $1 " " $2 }
             $4 == "gewinn" && zug == "" { zug = $1 " " $2 }
             END { print zug }'
}

# meister_hat_gezogen: the board differs from $nach_anna, Anna's move on the board
# before the Meister's answer, or the game is over.
meister_hat_gezogen() {
    fenster_da "$spiel" "Siegerehrung" && return 0
    fensterfoto remis-lesen
    local b
    b=$(brett_lesen remis-lesen)
    [ "$b" != "$nach_anna" ]
}

fall_meister_remis() {
    echo "# the Meister's draw offer in a won ending"
    local tafeln=$arbeit/home/.cache/Lindenhof/Lindenhof/endspiele
    mkdir -p "$tafeln"
    if [ -f "$build/tests/endspiel/tafeln/endspiel-3-3.tafel" ]; then
        cp "$build/tests/endspiel/tafeln/endspiel-3-3.tafel" "$tafeln/"
    else
        "$build/tools/endspiel/lindenhof_endspiel" erzeuge "$tafeln" --hoechstens 3 >/dev/null 2>&1
    fi
    # Anna on 20, 24, 31, the Meister on 7, 23, 32; no mill closed.
    local lage punkte nach_anna=""
    lage=$(brett_aus "20 24 31" "7 23 32")
    punkte=${lage//./0}
    behalte_turnier "$punkte" 190=0 191=0 192=3 193=3 194=1 195=3 196=0 \
        NAME1=Anna NAME2=Computer 219=3 221=1 222=0 223=1
    kurs_anhaengen "$sicherung" "$lage"
    behalte_sicherung=1 starte_spiel "$arbeit/remis" "$puls_server" "$build/lindenhof"
    if frage_beantworten Return; then
        haupt=$(fenster "$spiel" "Lindenhof")
        vermesse_hauptfenster "$haupt" 1
        local zuege=0 gefragt=0 zug von nach ende=$((SECONDS + 150))
        brett=$lage
        while fenster_weg "$spiel" "Siegerehrung" && [ "$SECONDS" -le "$ende" ]; do
            zug=$(laengste_abwehr "$brett" "$tafeln")
            [ -n "$zug" ] || break
            read -r von nach <<<"$zug"
            nach_anna=${brett:0:von-1}.${brett:von}
            nach_anna=${nach_anna:0:nach-1}1${nach_anna:nach}
            ziehe_feld "$von" "$nach"
            zuege=$((zuege + 1))
            sleep 0.5
            if fenster_da "$spiel" "Bestätigung"; then
                gefragt=1
                tippe "$(fenster "$spiel" "Bestätigung")" alt+n
                warte_bis 5 fenster_weg "$spiel" "Bestätigung"
            fi
            # The Meister thinks, then its jump blinks; then the board is Anna's again.
            warte_bis 15 meister_hat_gezogen || break
            fenster_weg "$spiel" "Siegerehrung" || break
            brett_stabil "remis-$zuege" || break
        done
        if [ "$gefragt" = 0 ] && [ "$zuege" -ge 2 ]; then
            gelungen "the winning Meister offers no draw ($zuege turns of Anna without a mill)"
        else
            misslungen "the winning Meister offers no draw" "asked: $gefragt, Anna's turns: $zuege"
        fi
        if warte_bis 20 fenster_da "$spiel" "Siegerehrung"; then
            gelungen "the Meister wins the ending"
            tippe "$(fenster "$spiel" "Siegerehrung")" Return
        else
            misslungen "the Meister wins the ending" "no winner dialog; board $brett"
        fi
    fi
    stoppe "$spiel"
    # The cases after this one meet no tables.
    rm -rf "$tafeln"
}
