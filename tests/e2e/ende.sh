# shellcheck shell=bash
# The end of a game in the end-to-end run, both times begun from a kept tournament
# written by hand: a draw offer left open while the clock runs out is closed before the
# winner dialog opens, and the next game is free of it; a removal by the computer that
# leaves the person blocked ends the game with the final board behind the winner
# dialog, without the removal marker. Sourced by scripts/test-40-x11.sh after
# absturz.sh.

# behalte_turnier POINTS FIELD...: a kept tournament for the next start, as the record
# schreibe_turnier writes.
behalte_turnier() {
    mkdir -p "$(dirname "$sicherung")"
    schreibe_turnier "$sicherung" "$@"
}

# ecke SHOT OUT: the board's top-left corner, where the removal markers stand.
ecke() {
    convert "$arbeit/$1.png" -crop "$((46 * skala))x$((46 * skala))+$brett_fx+$brett_fy" \
        +repage "$arbeit/$2.png"
}

# gleiche_bilder A B: the two pictures have no pixel that differs.
gleiche_bilder() {
    [ "$(compare -metric AE "$arbeit/$1.png" "$arbeit/$2.png" null: 2>&1)" = 0 ]
}

fall_spielende() {
    echo "# the end of a game"
    local frage sieg

    # Two people, five seconds a move: player 1 offers a draw and nobody answers.
    behalte_turnier 00000000000000000000000000000000 190=12 191=12 192=12 193=12 194=1 195=1 \
        196=1 NAME1=Anna NAME2=Bert 221=1 222=1 223=1 228=1 232=5 236=5 240=5
    behalte_sicherung=1 starte_spiel "$arbeit/ende" "$puls_server" "$build/lindenhof"
    if frage_beantworten Return; then
        haupt=$(fenster "$spiel" "Lindenhof")
        vermesse_hauptfenster "$haupt" 1
        if menuebefehl u "Bestätigung"; then
            frage=$dialog
            if warte_bis 12 fenster_da "$spiel" "Siegerehrung"; then
                sieg=$(fenster "$spiel" "Siegerehrung")
                if fenster_weg "$spiel" "Bestätigung"; then
                    gelungen "the clock ends the game: the draw offer is closed before the winner dialog opens"
                else
                    misslungen "the draw offer is closed when the clock ends the game" \
                        "still open beside the winner dialog"
                fi
                tippe "$sieg" Return
                warte_bis 5 fenster_weg "$spiel" "Siegerehrung"
                sleep 0.5
                if fenster_weg "$spiel" "Bestätigung" && laeuft "$spiel"; then
                    gelungen "the next game begins without the old question"
                else
                    misslungen "the next game begins without the old question" \
                        "$(anzahl_fenster "$spiel" "Bestätigung") question(s) open"
                fi
                # The next game's own offer opens once and "Nein" closes it.
                if menuebefehl u "Bestätigung" && [ "$(anzahl_fenster "$spiel" "Bestätigung")" = 1 ]; then
                    tippe "$dialog" alt+n
                    if warte_bis 5 fenster_weg "$spiel" "Bestätigung"; then
                        gelungen "in the next game a draw offer opens once and \"Nein\" closes it"
                    else
                        misslungen "in the next game \"Nein\" closes the draw offer"
                    fi
                else
                    misslungen "in the next game a draw offer opens once" \
                        "$(anzahl_fenster "$spiel" "Bestätigung") question(s)"
                fi
            else
                misslungen "the clock ends the game under the open draw offer" "no winner dialog"
                [ -n "$frage" ] && tippe "$frage" alt+n
            fi
        fi
    fi
    stoppe "$spiel"

    # The Meister to move: 24 -> 18 closes 12-18-25, and taking the stone on 20 leaves
    # Anna's 1, 2, 3 and 7 without a move.
    local punkte
    punkte=$(brett_aus "1 2 3 7 20" "4 5 6 12 13 24 25")
    behalte_turnier "${punkte//./0}" 132=1 133=1 190=0 191=0 192=5 193=7 194=2 195=2 196=0 \
        NAME1=Anna NAME2=Computer 219=3 221=1 222=1 223=1
    behalte_sicherung=1 starte_spiel "$arbeit/ende" "$puls_server" "$build/lindenhof"
    if frage_beantworten Return; then
        haupt=$(fenster "$spiel" "Lindenhof")
        vermesse_hauptfenster "$haupt" 1
        # The corner while the computer takes the stone: the marker shows at some point.
        local n=0 ende=$((SECONDS + 15))
        while fenster_weg "$spiel" "Siegerehrung" && [ "$SECONDS" -le "$ende" ]; do
            n=$((n + 1))
            fensterfoto "ende-$n"
            sleep 0.1
        done
        if warte_bis 5 fenster_da "$spiel" "Siegerehrung"; then
            sleep 0.3
            fensterfoto ende-sieg
            ecke ende-sieg ecke-sieg
            sieg=$(fenster "$spiel" "Siegerehrung")
            tippe "$sieg" Return
            warte_bis 5 fenster_weg "$spiel" "Siegerehrung"
            brett_stabil ende-neu
            ecke ende-neu ecke-neu
            local i markiert=0
            for ((i = 1; i <= n; i++)); do
                ecke "ende-$i" "ecke-$i"
                gleiche_bilder "ecke-$i" ecke-neu || markiert=1
            done
            if [ "$markiert" = 1 ]; then
                gelungen "the removal marker shows while the computer removes"
            else
                misslungen "the removal marker shows while the computer removes" "$n screenshots"
            fi
            if gleiche_bilder ecke-sieg ecke-neu; then
                gelungen "behind the winner dialog no removal marker stays"
            else
                misslungen "behind the winner dialog no removal marker stays" \
                    "$arbeit/ecke-sieg.png"
            fi
        else
            misslungen "the computer's removal ends the game" "no winner dialog"
        fi
    fi
    stoppe "$spiel"
}
