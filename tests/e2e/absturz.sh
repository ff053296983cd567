# shellcheck shell=bash
# The running tournament across a crash in the end-to-end run: killed with SIGKILL in
# the middle of a game, the next start offers the game as it stood after the last
# complete turn and "Ja" goes on with it; "Nein" forgets it; a normal end removes it.
# Sourced by scripts/test-40-x11.sh after faelle.sh.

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
    stand=$( [ "$groesse" = 244 ] && punkte "$sicherung")
    if [ "$groesse" = 244 ] && [ "$stand" = "0 : 1" ] && [ "$(zaehle "$vorher" 1)" = 1 ] &&
        [ "$(zaehle "$vorher" 2)" = 2 ]; then
        gelungen "after each turn the tournament is kept: 244 bytes, score $stand, board $vorher"
    else
        misslungen "the tournament is kept after each turn" \
            "file $groesse bytes, score '$stand', board $vorher"
    fi

    kill -KILL "$spiel"
    stoppe "$spiel"
    behalte_sicherung=1 starte_spiel "$arbeit/absturz" "$puls_server" "$build/lindenhof"
    if frage_beantworten Return; then
        haupt=$(fenster "$spiel" "Lindenhof")
        vermesse_hauptfenster "$haupt" 1
        brett_stabil absturz-3
        if [ "$brett" = "$vorher" ]; then
            gelungen "\"Ja\" goes on with the game as it stood: $brett"
        else
            misslungen "\"Ja\" goes on with the game as it stood" "before $vorher, now $brett"
        fi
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

    # A normal end (here SIGTERM) removes the kept tournament.
    starte_spiel "$arbeit/absturz" "$puls_server" "$build/lindenhof"
    if beginne_turnier 1; then
        klicke_feld 9
        sleep 0.5
        brett_stabil absturz-5
        if [ -e "$sicherung" ]; then
            stoppe "$spiel"
            pruefe "SIGTERM ends the program normally and removes the kept tournament" \
                test ! -e "$sicherung"
        else
            misslungen "the tournament is kept after the first turn"
        fi
    fi
    stoppe "$spiel"
}
