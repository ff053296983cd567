# shellcheck shell=bash
# The kept games in the end-to-end run: a game of two people is played and the program
# ended; the next start has it in "Meine Partien", opens it from the keyboard and
# exports it; importing a copy with an illegal turn is refused with an error box and
# takes nothing, importing the export gives the same turns. Then a position of 3 against
# 4 is set up with the keys in "Stellung aufbauen" and played against the Meister.
# Sourced by scripts/test-40-x11.sh after analyse.sh.

partien_ordner=$arbeit/home/.local/share/Lindenhof/Lindenhof/partien

# anzahl_partien: the kept games' files.
anzahl_partien() {
    find "$partien_ordner" -name '*.partie' 2>/dev/null | wc -l
}

# zuege_von FILE: the turns of a game's text (everything after the blank line).
zuege_von() {
    awk 'weiter { print } /^$/ { weiter = 1 }' "$1"
}

# datei_waehlen TITLE PATH: the file dialog of that title takes the path and Enter.
datei_waehlen() {
    if ! warte_bis 10 fenster_da "$spiel" "$1"; then
        misslungen "the file dialog \"$1\" opens"
        return 1
    fi
    local dialog
    dialog=$(fenster "$spiel" "$1")
    sleep 0.3
    schreibe_text "$dialog" "$2"
    tippe "$dialog" Return
    warte_bis 5 fenster_weg "$spiel" "$1"
}

spiel_beenden() {
    tippe "$haupt" ctrl+q
    if warte_bis 10 beendet "$spiel"; then
        wait "$spiel" 2>/dev/null
        gelungen "Ctrl+Q ends the program"
    else
        misslungen "Ctrl+Q ends the program"
        stoppe "$spiel"
    fi
}

fall_meine_partien() {
    echo "# Meine Partien: kept at the end, opened at the next start, exported, imported"
    rm -rf "$partien_ordner"
    local punkte erste ausgang falsch
    # Anna (mouse) and Bert (keys), three stones each, both jumping.
    punkte=$(brett_aus "1 2 20" "14 30 31")
    behalte_turnier "${punkte//./0}" 190=0 191=0 192=3 193=3 194=1 195=3 \
        196=1 NAME1=Anna NAME2=Bert 221=1 222=1 223=1
    behalte_sicherung=1 starte_spiel "$arbeit/partien" "$puls_server" "$build/lindenhof"
    frage_beantworten Return || { stoppe "$spiel"; return; }
    haupt=$(fenster "$spiel" "Lindenhof")
    vermesse_hauptfenster "$haupt" 1
    ziehe_feld 20 10
    sleep 0.3
    cursor=1
    cursor_zu 14
    cursor_zu 28
    sleep 0.5
    spiel_beenden
    erste=$(find "$partien_ordner" -name '*.partie' 2>/dev/null | head -n1)
    if [ "$(anzahl_partien)" = 1 ] && grep -q '^1\. 20:10 14:28 \*$' "$erste"; then
        gelungen "the running game is kept in \"Meine Partien\" when the program ends"
    else
        misslungen "the running game is kept when the program ends" \
            "$(anzahl_partien) games; $(tr '\n' ' ' <"$erste" 2>/dev/null)"
        return
    fi

    starte_spiel "$arbeit/partien" "$puls_server" "$build/lindenhof"
    beginne_turnier 1 || { stoppe "$spiel"; return; }
    # "Meine Partien" with the keyboard in the list, the newest chosen; Enter opens it.
    tippe "$haupt" alt+s m
    sleep 0.8
    fensterfoto partien-seite
    tippe "$haupt" Return
    sleep 0.5
    fensterfoto partien-geoeffnet
    ausgang=$arbeit/partien/export.txt
    rm -f "$ausgang"
    tippe "$haupt" alt+s x
    datei_waehlen "Partie exportieren" "$ausgang"
    if [ -f "$ausgang" ] && [ "$(zuege_von "$ausgang")" = "$(zuege_von "$erste")" ] &&
        grep -q '^\[Spieler1 "Anna"\]$' "$ausgang"; then
        gelungen "the next start opens the kept game and exports its turns"
    else
        misslungen "the kept game opens and exports" "$(tr '\n' ' ' <"$ausgang" 2>/dev/null)"
    fi

    # An edited copy: Bert's jump onto Anna's stone.
    falsch=$arbeit/partien/falsch.txt
    sed 's/14:28/14:10/' "$ausgang" >"$falsch"
    tippe "$haupt" alt+s i
    datei_waehlen "Partie importieren" "$falsch"
    if warte_bis 5 fenster_da "$spiel" "Fehler"; then
        sleep 0.3
        foto partien-fehler
        tippe "$(fenster "$spiel" "Fehler")" Return
        warte_bis 5 fenster_weg "$spiel" "Fehler"
        if [ "$(anzahl_partien)" = 1 ]; then
            gelungen "an illegal turn is refused in an error box and nothing is taken"
        else
            misslungen "nothing is taken from a file with an illegal turn" "$(anzahl_partien) games"
        fi
    else
        misslungen "an illegal turn is refused in an error box"
    fi

    tippe "$haupt" alt+s i
    datei_waehlen "Partie importieren" "$ausgang"
    sleep 0.5
    local zweite
    zweite=$(find "$partien_ordner" -name '*.partie' -newer "$erste" 2>/dev/null | head -n1)
    if [ "$(anzahl_partien)" = 2 ] && [ -n "$zweite" ] &&
        [ "$(zuege_von "$zweite")" = "$(zuege_von "$erste")" ]; then
        gelungen "export then import gives the same turns"
    else
        misslungen "export then import gives the same turns" "$(anzahl_partien) games"
    fi
    spiel_beenden
}

# tippe_im_aufbau P TIMES: the set-up board's frame from $cursor to P, Space TIMES.
tippe_im_aufbau() {
    local tasten leer=()
    tasten=$(python3 "$E2E_ORDNER/tastenweg.py" "$wurzel/src/rules/tabellen.h" "$cursor" "$1")
    for _ in $(seq "$2"); do leer+=(space); done
    # shellcheck disable=SC2086  # one word per key
    tippe "$aufbau" $tasten "${leer[@]}"
    cursor=$1
}

# meister_antwortet_im_aufbau: the board differs from $nach_zug and the Meister has
# four stones or more.
meister_antwortet_im_aufbau() {
    lies_brett aufbau-danach
    [ "$brett" != "$nach_zug" ] && [ "$(zaehle "$brett" 2)" -ge 4 ]
}

fall_stellung_aufbauen() {
    echo "# Stellung aufbauen: 3 against 4, played against the Meister"
    rm -rf "$partien_ordner"
    starte_spiel "$arbeit/aufbau" "$puls_server" "$build/lindenhof"
    beginne_turnier 1 || { stoppe "$spiel"; return; }
    tippe "$haupt" alt+s s
    if ! warte_bis 5 fenster_da "$spiel" "Stellung aufbauen"; then
        misslungen "\"Stellung aufbauen\" opens its dialog"
        stoppe "$spiel"
        return
    fi
    aufbau=$(fenster "$spiel" "Stellung aufbauen")
    cursor=1
    local p
    for p in 1 2 20; do tippe_im_aufbau "$p" 1; done
    for p in 9 14 30 31; do tippe_im_aufbau "$p" 2; done
    tippe "$aufbau" alt+1 ctrl+a 0 Tab alt+2 ctrl+a 0 Tab
    sleep 0.3
    foto aufbau-dialog
    tippe "$aufbau" alt+m
    if ! warte_bis 5 fenster_weg "$spiel" "Stellung aufbauen"; then
        misslungen "\"Gegen den Meister\" starts the set-up position"
        stoppe "$spiel"
        return
    fi
    sleep 0.5
    lies_brett aufbau-start
    if [ "$brett" = "$(brett_aus "1 2 20" "9 14 30 31")" ]; then
        gelungen "the set-up position 3 against 4 is on the board"
    else
        misslungen "the set-up position is on the board" "$brett"
    fi
    ziehe_feld 20 10
    nach_zug=$(brett_aus "1 2 10" "9 14 30 31")
    if warte_bis 20 meister_antwortet_im_aufbau; then
        gelungen "the Meister answers from the set-up position (${wartezeit} s)"
    else
        misslungen "the Meister answers from the set-up position" "$brett"
    fi
    sleep 1
    # A winner dialog, if the Meister's answer ended the game, is answered "Nein".
    if fenster_da "$spiel" "Siegerehrung"; then
        tippe "$(fenster "$spiel" "Siegerehrung")" n
        warte_bis 10 beendet "$spiel"
    else
        spiel_beenden
    fi
    local datei
    datei=$(find "$partien_ordner" -name '*.partie' 2>/dev/null | head -n1)
    if [ -n "$datei" ] && grep -q '^\[Stellung "11\.\{6\}2' "$datei" &&
        grep -q '^\[Gegner "Computer"\]$' "$datei" && grep -q '^\[Staerke "Meister' "$datei"; then
        gelungen "the game is kept with its set-up start against the Meister"
    else
        misslungen "the game is kept with its set-up start" "$(tr '\n' ' ' <"$datei" 2>/dev/null)"
    fi
}
