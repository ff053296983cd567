# shellcheck shell=bash
# The running tournament across a crash in the end-to-end run: killed with SIGKILL in
# the middle of a game or while the winner dialog is open, ended by SIGTERM (a logout)
# mid-game or while the question to go on is open, the next start offers the game as
# it stood after the last complete turn and "Ja" goes on with it; "Nein" forgets it;
# "Beenden" removes it. A second copy with the same home neither offers, overwrites nor
# removes the first copy's tournament. Escape at the question keeps the tournament for
# the next start; a kept file changed on disk is not offered; named pipes where the kept
# files lie neither hang the start nor the end. Sourced by scripts/test-40-x11.sh after
# faelle.sh.

# punkte FILE: the score of a kept record, "P1 : P2".
punkte() {
    local b
    mapfile -t b < <(od -An -v -tu1 -w1 "$1" | tr -d ' ')
    echo "$((b[224] + 256 * b[225])) : $((b[226] + 256 * b[227]))"
}

# frage_beantworten KEY: the question at start ("Bestätigung") answered with KEY.
frage_beantworten() {
    if ! warte_bis 15 fenster_da "$spiel" "Bestätigung"; then
        misslungen "the next start asks whether the last tournament goes on"
        return 1
    fi
    gelungen "the next start asks whether the last tournament goes on (${wartezeit} s)"
    local frage
    frage=$(fenster "$spiel" "Bestätigung")
    timeout 5 xdotool windowfocus --sync "$frage"
    tippe "$frage" "$1"
    warte_bis 5 fenster_weg "$spiel" "Bestätigung"
}

# weiter_wie_vorher SHOT TEXT: the main window after "Ja" shows the board $vorher.
weiter_wie_vorher() {
    haupt=$(fenster "$spiel" "Lindenhof")
    vermesse_hauptfenster "$haupt" 1
    brett_stabil "$1"
    if [ "$brett" = "$vorher" ]; then
        gelungen "$2: $brett"
    else
        misslungen "$2" "before $vorher, now $brett"
    fi
}

fall_absturz() {
    echo "# a tournament survives a crash"
    local vorher stand groesse
    starte_spiel "$arbeit/absturz" "$puls_server" "$build/lindenhof"
    if ! beginne_turnier 1; then
        stoppe "$spiel"
        return
    fi
    # The person resigns the first game, so the score is not 0 : 0; in the second game
    # the computer begins, then the person places on the first free point.
    if menuebefehl a "Bestätigung"; then
        tippe "$dialog" Return
        warte_bis 5 fenster_da "$spiel" "Siegerehrung" &&
            tippe "$(fenster "$spiel" "Siegerehrung")" Return
        warte_bis 5 fenster_weg "$spiel" "Siegerehrung"
    fi
    brett_stabil absturz-1
    local frei=${brett%%.*}
    klicke_feld $((${#frei} + 1))
    sleep 0.5
    brett_stabil absturz-2
    vorher=$brett
    groesse=$(stat -c %s "$sicherung" 2>/dev/null || echo 0)
    stand=$( [ "$groesse" -gt 244 ] && punkte "$sicherung")
    if [ "$groesse" -gt 244 ] && [ "$stand" = "0 : 1" ] && [ "$(zaehle "$vorher" 1)" = 1 ] &&
        [ "$(zaehle "$vorher" 2)" = 2 ]; then
        gelungen "after each turn the tournament is kept: the record and the course ($groesse bytes), score $stand, board $vorher"
    else
        misslungen "the tournament is kept after each turn" \
            "file $groesse bytes, score '$stand', board $vorher"
    fi

    kill -KILL "$spiel"
    stoppe "$spiel"
    behalte_sicherung=1 starte_spiel "$arbeit/absturz" "$puls_server" "$build/lindenhof"
    if frage_beantworten Return; then
        weiter_wie_vorher absturz-3 "\"Ja\" goes on with the game as it stood"
        # The next turn writes the record again: its score is the one from before.
        frei=${brett%%.*}
        klicke_feld $((${#frei} + 1))
        sleep 0.5
        brett_stabil absturz-4
        if [ "$(punkte "$sicherung" 2>/dev/null)" = "0 : 1" ]; then
            gelungen "the score goes on as it was: 0 : 1"
        else
            misslungen "the score goes on as it was" "kept score $(punkte "$sicherung")"
        fi
    fi
    kill -KILL "$spiel"
    stoppe "$spiel"

    behalte_sicherung=1 starte_spiel "$arbeit/absturz" "$puls_server" "$build/lindenhof"
    if frage_beantworten alt+n; then
        if warte_bis 10 fenster_da "$spiel" "Einstellungen Lindenhof" && [ ! -e "$sicherung" ]; then
            gelungen "\"Nein\" forgets the kept tournament and opens the settings dialog"
        else
            misslungen "\"Nein\" forgets the kept tournament and opens the settings dialog"
        fi
    fi
    stoppe "$spiel"

    # A logout (SIGTERM) mid-game keeps the tournament; so does SIGTERM while the
    # question is open; the next start offers it again; Beenden removes it.
    starte_spiel "$arbeit/absturz" "$puls_server" "$build/lindenhof"
    if beginne_turnier 1; then
        klicke_feld 9
        sleep 0.5
        brett_stabil absturz-5
        vorher=$brett
        kill -TERM "$spiel"
        warte_bis 5 beendet "$spiel"
        pruefe "SIGTERM mid-game keeps the tournament" test -s "$sicherung"
    fi
    stoppe "$spiel"
    behalte_sicherung=1 starte_spiel "$arbeit/absturz" "$puls_server" "$build/lindenhof"
    if warte_bis 15 fenster_da "$spiel" "Bestätigung"; then
        kill -TERM "$spiel"
        warte_bis 5 beendet "$spiel"
        pruefe "SIGTERM while the question is open keeps the tournament" test -s "$sicherung"
    else
        misslungen "a tournament ended by SIGTERM is offered at the next start"
    fi
    stoppe "$spiel"
    behalte_sicherung=1 starte_spiel "$arbeit/absturz" "$puls_server" "$build/lindenhof"
    if frage_beantworten Return; then
        weiter_wie_vorher absturz-6 "after two SIGTERMs \"Ja\" goes on with the game"
        tippe "$haupt" alt+s b
        warte_bis 5 beendet "$spiel"
        pruefe "\"Beenden\" removes the kept tournament" test ! -e "$sicherung"
    fi
    stoppe "$spiel"

    fall_siegerehrung_absturz
    fall_zwei_kopien
    fall_frage_offen
    fall_veraenderte_sicherung
    fall_rohre
}

# Killed while the winner dialog is open: the finished game's result is kept, and the
# next start goes on with the next game.
fall_siegerehrung_absturz() {
    echo "# a crash during the winner dialog keeps the result"
    starte_spiel "$arbeit/absturz" "$puls_server" "$build/lindenhof"
    beginne_turnier 1 || { stoppe "$spiel"; return; }
    if menuebefehl a "Bestätigung"; then
        tippe "$dialog" Return
        if warte_bis 5 fenster_da "$spiel" "Siegerehrung"; then
            kill -KILL "$spiel"
            stoppe "$spiel"
            pruefe "the result is kept before the winner dialog shows (score 0 : 1)" \
                test "$(punkte "$sicherung" 2>/dev/null)" = "0 : 1"
            behalte_sicherung=1 starte_spiel "$arbeit/absturz" "$puls_server" "$build/lindenhof"
            if frage_beantworten Return; then
                haupt=$(fenster "$spiel" "Lindenhof")
                vermesse_hauptfenster "$haupt" 1
                sleep 2.5  # the computer begins the second game
                brett_stabil absturz-7
                if [ "$(zaehle "$brett" 1)" = 0 ] && [ "$(zaehle "$brett" 2)" = 1 ]; then
                    gelungen "after the crash the next game goes on: $brett"
                else
                    misslungen "after the crash the next game goes on" "board $brett"
                fi
            fi
        else
            misslungen "resigning shows the winner dialog"
        fi
    fi
    stoppe "$spiel"
}

# md5 FILE: the checksum of a file, or "fehlt".
md5() {
    md5sum "$1" 2>/dev/null | cut -d' ' -f1 || echo fehlt
}

# Two copies of the game with one home.
fall_zwei_kopien() {
    echo "# two copies with one home keep their own tournaments"
    local a b vorA zweite=${sicherung%.sav}-2.sav
    starte_spiel "$arbeit/absturz" "$puls_server" "$build/lindenhof"
    a=$spiel
    beginne_turnier 1 || { stoppe "$a"; return; }
    klicke_feld 9
    sleep 0.5
    brett_stabil kopie-a
    vorA=$(md5 "$sicherung")
    behalte_sicherung=1 starte_spiel "$arbeit/absturz" "$puls_server" "$build/lindenhof"
    b=$spiel
    if warte_bis 15 fenster_da "$b" "Einstellungen Lindenhof"; then
        if fenster_da "$b" "Bestätigung"; then
            misslungen "the second copy does not offer the first copy's game"
        else
            gelungen "the second copy does not offer the first copy's game"
        fi
    fi
    if beginne_turnier 1; then
        klicke_feld 20
        sleep 0.5
        pruefe "the second copy keeps a file of its own" test -s "$zweite"
        tippe "$haupt" alt+s b
        warte_bis 5 beendet "$b"
        pruefe "the second copy's Beenden removes only its own file" \
            test ! -e "$zweite" -a "$(md5 "$sicherung")" = "$vorA"
    fi
    stoppe "$b"
    kill -KILL "$a"
    stoppe "$a"
    behalte_sicherung=1 starte_spiel "$arbeit/absturz" "$puls_server" "$build/lindenhof"
    if frage_beantworten Return; then
        haupt=$(fenster "$spiel" "Lindenhof")
        vermesse_hauptfenster "$haupt" 1
        brett_stabil kopie-c
        pruefe "the first copy's game is offered once it died" test "$(zaehle "$brett" 1)" = 1
    fi
    stoppe "$spiel"
}

# A tournament of one turn (player 1 on 9) kept, then the program killed.
ein_zug_und_absturz() {
    starte_spiel "$arbeit/absturz" "$puls_server" "$build/lindenhof"
    beginne_turnier 1 || { stoppe "$spiel"; return 1; }
    klicke_feld 9
    sleep 0.5
    brett_stabil "$1"
    kill -KILL "$spiel"
    stoppe "$spiel"
    test -s "$sicherung"
}

# Escape at the question is no "Nein": the tournament stays and the next start offers it.
fall_frage_offen() {
    echo "# Escape at the question keeps the tournament for the next start"
    local vorher
    ein_zug_und_absturz offen-1 || { misslungen "a turn is kept"; return; }
    vorher=$(md5 "$sicherung")
    behalte_sicherung=1 starte_spiel "$arbeit/absturz" "$puls_server" "$build/lindenhof"
    if frage_beantworten Escape; then
        pruefe "after Escape the settings dialog of a new tournament opens" \
            warte_bis 10 fenster_da "$spiel" "Einstellungen Lindenhof"
        pruefe "after Escape the kept tournament stays as it was" test "$(md5 "$sicherung")" = "$vorher"
    fi
    stoppe "$spiel"
    behalte_sicherung=1 starte_spiel "$arbeit/absturz" "$puls_server" "$build/lindenhof"
    if frage_beantworten Return; then
        haupt=$(fenster "$spiel" "Lindenhof")
        vermesse_hauptfenster "$haupt" 1
        brett_stabil offen-2
        pruefe "the next start offers it again and \"Ja\" goes on with it" test "$(zaehle "$brett" 1)" = 1
    fi
    stoppe "$spiel"
}

# One flipped bit of the kept score: the file is not offered as if it were whole.
fall_veraenderte_sicherung() {
    echo "# a kept file changed on disk is not offered"
    ein_zug_und_absturz veraendert-1 || { misslungen "a turn is kept"; return; }
    local b
    b=$(od -An -v -tu1 -j224 -N1 "$sicherung" | tr -d ' ')
    printf "$(printf '\\%03o' $((b ^ 4)))" | dd of="$sicherung" bs=1 seek=224 conv=notrunc status=none
    behalte_sicherung=1 starte_spiel "$arbeit/absturz" "$puls_server" "$build/lindenhof"
    if warte_bis 15 fenster_da "$spiel" "Einstellungen Lindenhof"; then
        if fenster_da "$spiel" "Bestätigung"; then
            misslungen "a kept file with a flipped score bit is not offered"
        else
            gelungen "a kept file with a flipped score bit is not offered"
        fi
    else
        misslungen "a kept file with a flipped score bit is not offered" "no settings dialog"
    fi
    pruefe "a damaged kept file is forgotten" test ! -e "$sicherung"
    stoppe "$spiel"
}

# Named pipes where the kept tournament, its lock or its analysis lie: the window comes
# and SIGTERM ends the program within seconds.
fall_rohre() {
    echo "# named pipes in the place of the kept files"
    local name fenstertitel
    for name in laufendes-turnier.sav laufendes-turnier.sav.lock laufendes-turnier.sav.analyse; do
        if [ "$name" = laufendes-turnier.sav ]; then
            rm -f "${sicherung%.sav}"*
            mkdir -p "${sicherung%/*}"
            fenstertitel="Einstellungen Lindenhof"
        else
            ein_zug_und_absturz "rohr-$name" || { misslungen "a turn is kept"; continue; }
            fenstertitel=Bestätigung
            [ "$name" = laufendes-turnier.sav.lock ] && fenstertitel="Einstellungen Lindenhof"
        fi
        rm -f "${sicherung%/*}/$name"
        mkfifo "${sicherung%/*}/$name"
        behalte_sicherung=1 starte_spiel "$arbeit/absturz" "$puls_server" "$build/lindenhof"
        pruefe "a named pipe as $name: \"$fenstertitel\" appears" \
            warte_bis 15 fenster_da "$spiel" "$fenstertitel"
        # "Ja" takes the tournament up, and with it its analysis.
        if [ "$name" = laufendes-turnier.sav.analyse ] && frage_beantworten Return; then
            sleep 1
        fi
        kill -TERM "$spiel"
        pruefe "a named pipe as $name: SIGTERM ends the program" warte_bis 5 beendet "$spiel"
        stoppe "$spiel"
        rm -f "${sicherung%.sav}"*
    done
}
