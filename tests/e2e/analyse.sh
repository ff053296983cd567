# shellcheck shell=bash
# Learning from a game in the end-to-end run: a game of two people with one planted
# blunder (player 1 jumps away instead of closing the mill that wins, and player 2
# closes a mill and wins), then "Partie analysieren" on the finished game. The blunder
# is marked (a red point in the chart), a click on the point shows its position on the
# board with the played turn in amber and the better one in green, and Escape returns
# to the game pixel for pixel. Sourced by scripts/test-40-x11.sh after klang.sh.

# farbpunkte SHOT R G B: the pixels of SHOT within 12 of the colour, as "x y" lines.
farbpunkte() {
    convert "$arbeit/$1.png" -depth 8 txt:- |
        awk -F'[ ,:()]+' -v r="$2" -v g="$3" -v b="$4" '
            function nah(a, z) { return a >= z - 12 && a <= z + 12 }
            NR > 1 && nah($3, r) && nah($4, g) && nah($5, b) { print $1, $2 }'
}

# analyse_fertig: the analysis window shows a red point (the blunder's mark).
analyse_fertig() {
    import -silent -window "$analyse" "$arbeit/analyse.png"
    [ -n "$(farbpunkte analyse 204 0 0 | head -n1)" ]
}

fall_analyse() {
    echo "# learning from a game: the planted blunder"
    local vorher punkt x y wx wy gruen bernstein
    # Anna (mouse) and Bert (keys), three stones each, Anna to jump: 20 to 3 would close
    # 1-2-3 and win; Bert threatens 30-31-32.
    local punkte
    punkte=$(brett_aus "1 2 20" "14 30 31")
    behalte_turnier "${punkte//./0}" 190=0 191=0 192=3 193=3 194=1 195=3 \
        196=1 NAME1=Anna NAME2=Bert 221=1 222=1 223=1
    behalte_sicherung=1 starte_spiel "$arbeit/analyse" "$puls_server" "$build/lindenhof"
    frage_beantworten Return || { stoppe "$spiel"; return; }
    haupt=$(fenster "$spiel" "Lindenhof")
    vermesse_hauptfenster "$haupt" 1
    ziehe_feld 20 10
    sleep 0.3
    cursor=1
    cursor_zu 14
    cursor_zu 32
    cursor_zu 10
    if ! warte_bis 5 fenster_da "$spiel" "Siegerehrung"; then
        misslungen "the planted game ends with Bert's mill" "no winner dialog"
        stoppe "$spiel"
        return
    fi
    tippe "$(fenster "$spiel" "Siegerehrung")" Return
    warte_bis 5 fenster_weg "$spiel" "Siegerehrung"
    sleep 0.3
    fensterfoto analyse-spiel
    brett_bild analyse-spiel analyse-brett-vorher
    if ! menuebefehl r "Partie analysieren"; then
        misslungen "\"Partie analysieren\" opens the analysis window"
        stoppe "$spiel"
        return
    fi
    analyse=$dialog
    if warte_bis 30 analyse_fertig; then
        gelungen "the finished game is analysed and the blunder marked (${wartezeit} s)"
    else
        misslungen "the blunder is marked in the analysis"
        stoppe "$spiel"
        return
    fi
    # The chart stands above the list: the first red pixels are the blunder's point.
    sleep 0.5
    analyse_fertig
    punkt=$(farbpunkte analyse 204 0 0 | head -n1)
    read -r x y <<<"$punkt"
    eval "$(xdotool getwindowgeometry --shell "$analyse" | grep -E '^[XY]=')"
    wx=$X wy=$Y
    xdotool mousemove $((wx + x)) $((wy + y + 2)) click 1
    sleep 0.5
    fensterfoto analyse-stellung
    brett_bild analyse-stellung analyse-brett-stellung
    bernstein=$(farbpunkte analyse-brett-stellung 255 184 30 | wc -l)
    gruen=$(farbpunkte analyse-brett-stellung 70 245 80 | wc -l)
    if [ "$bernstein" -gt 50 ] && [ "$gruen" -gt 50 ]; then
        gelungen "a click on the point shows the position with the played turn and the better one ($bernstein amber, $gruen green pixels)"
    else
        misslungen "a click on the point shows the played and the better turn" \
            "$bernstein amber, $gruen green pixels"
    fi
    # The stones that no ring, arrow or cross covers are read as they stood.
    lies_brett analyse-stellung-lesen
    if [ "${brett:0:2}${brett:13:1}${brett:30:1}" = 1122 ]; then
        gelungen "the board shows the position before the blunder: $brett"
    else
        misslungen "the board shows the position before the blunder" "$brett"
    fi
    tippe "$analyse" Escape
    sleep 0.3
    fensterfoto analyse-zurueck
    brett_bild analyse-zurueck analyse-brett-zurueck
    if gleiche_bilder analyse-brett-vorher analyse-brett-zurueck; then
        gelungen "Escape returns to the game pixel for pixel"
    else
        misslungen "Escape returns to the game pixel for pixel" \
            "$(compare -metric AE "$arbeit/analyse-brett-vorher.png" "$arbeit/analyse-brett-zurueck.png" null: 2>&1) pixels differ"
    fi
    stoppe "$spiel"
}
