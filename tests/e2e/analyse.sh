# shellcheck shell=bash
# Learning from a game in the end-to-end run: a game of two people with one planted
# blunder (player 1 jumps away instead of closing the mill that wins, and player 2
# closes a mill and wins), then "Partie analysieren" on the finished game, on a screen of
# its own: at 100 % on 1280 x 1024 and fitted to 1920 x 1080. The analysis opens in the
# study panel inside the main window (no second window, nothing over the board), the
# blunder is marked (a red cross in the chart), Pos1 in the list of turns shows its
# position on the board with the played turn in amber and the better one in green, Ende
# and Pos1 step through the game. "Von hier weiterspielen" plays the better turn there in
# a side line against the Meister (Anna jumps 20 to 3 and takes 30: Bert has two stones
# left), and Escape returns to the game pixel for pixel.
# Sourced by scripts/test-40-x11.sh after klang.sh.

# farbpunkte SHOT R G B: the pixels of SHOT within 12 of the colour, as "x y" lines.
farbpunkte() {
    convert "$arbeit/$1.png" -depth 8 txt:- |
        awk -F'[ ,:()]+' -v r="$2" -v g="$3" -v b="$4" '
            function nah(a, z) { return a >= z - 12 && a <= z + 12 }
            NR > 1 && nah($3, r) && nah($4, g) && nah($5, b) { print $1, $2 }'
}

# teilbild SHOT NAME LEFT WIDTH: a strip of the window's picture, columns LEFT on.
teilbild() {
    convert "$arbeit/$1.png" -crop "${4}x100000+$3+0" +repage "$arbeit/$2.png"
}

# The panel lies right of the board: the right part of the window (from 55 % of its
# width, which the board never reaches) is the panel's, the left half the board's.
analyse_fertig() {
    import -silent -window "$haupt" "$arbeit/analyse.png"
    teilbild analyse analyse-tafel $((fensterbreite * 11 / 20)) "$fensterbreite"
    [ -n "$(farbpunkte analyse-tafel 204 0 0 | head -n1)" ]
}

# zuege_gezeigt SHOT: the amber and green pixels of the board's half in the picture.
zuege_gezeigt() {
    teilbild "$1" "$1-brett" 0 $((fensterbreite / 2))
    bernstein=$(farbpunkte "$1-brett" 255 184 30 | wc -l)
    gruen=$(farbpunkte "$1-brett" 70 245 80 | wc -l)
    [ "$bernstein" -gt 50 ] && [ "$gruen" -gt 50 ]
}

# eigener_schirm SIZE: a private Xvfb of that size for this case, its own authority.
eigener_schirm() {
    local keks ordner=$arbeit/schirm-$1
    mkdir -p "$ordner"
    keks=$(od -An -tx1 -N16 /dev/urandom | tr -d ' \n')
    : >"$ordner/xauth"
    starte "$ordner/xvfb.log" Xvfb -displayfd 3 -auth "$ordner/xauth" -screen 0 "${1}x24" \
        -nolisten tcp -noreset 3>"$ordner/display"
    schirm=$pid
    warte_bis 10 test -s "$ordner/display" || return 1
    DISPLAY=":$(head -n1 "$ordner/display")"
    XAUTHORITY="$ordner/xauth"
    xauth -q -f "$XAUTHORITY" add "$DISPLAY" . "$keks"
}

# nebenlinie_spielen: from the blunder's position shown, a side line by the game menu;
# the better turn by the mouse, the board read after it.
nebenlinie_spielen() {
    local brett
    tippe "$haupt" alt+s h
    sleep 0.5
    klicke_feld 20
    sleep 0.2
    klicke_feld 3
    sleep 0.2
    klicke_feld 30
    sleep 0.5
    fensterfoto analyse-nebenlinie
    brett=$(brett_lesen analyse-nebenlinie)
    # 30 lies under the cross of the removal; 31 is Bert's last stone but one.
    if [ "${brett:0:3}${brett:13:1}${brett:19:1}${brett:30:1}" = 1112.2 ]; then
        gelungen "the side line plays the better turn by mouse: 20:3 x30, Bert left with two stones"
    else
        misslungen "the side line plays the better turn by mouse" "$brett"
    fi
}

fall_analyse() {
    analyse_auf 1280x1024 1
    analyse_auf 1920x1080 0
}

# analyse_auf SIZE GROESSE: the planted game and its analysis on a screen of SIZE, the
# window at 100 % (1) or fitted to the screen (0, chosen once the panel is open).
analyse_auf() {
    echo "# learning from a game: the planted blunder, on $1, size ${2/0/fitted}"
    local alt_display=$DISPLAY alt_auth=$XAUTHORITY schirm
    if ! eigener_schirm "$1"; then
        misslungen "an Xvfb of $1 for the analysis"
        DISPLAY=$alt_display XAUTHORITY=$alt_auth
        return
    fi
    export DISPLAY XAUTHORITY
    analyse_spiel "$2" "$1"
    stoppe "$schirm"
    # The pictures of this screen kept apart from the next one's.
    mv "$arbeit"/analyse*.png "$arbeit/schirm-$1/" 2>/dev/null
    DISPLAY=$alt_display XAUTHORITY=$alt_auth
    export DISPLAY XAUTHORITY
}

analyse_spiel() {
    local groesse=$1 schirm_b=${2%x*} schirm_h=${2#*x} punkte fenster_jetzt
    local X Y WIDTH HEIGHT SCREEN WINDOW
    # Anna (mouse) and Bert (keys), three stones each, Anna to jump: 20 to 3 would close
    # 1-2-3 and win; Bert threatens 30-31-32.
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
    # The next game's first turn (Bert begins it, the cursor back on point 1) leaves the
    # finished game the one shown.
    cursor=1
    cursor_zu 9
    sleep 0.3
    fensterfoto analyse-spiel
    brett_bild analyse-spiel analyse-brett-vorher
    tippe "$haupt" alt+s r
    sleep 0.5
    if [ "$groesse" = 0 ]; then
        # Optionen, Größe, An den Bildschirm anpassen.
        tippe "$haupt" alt+o g a
        sleep 0.8
    fi
    fenster_jetzt=$(xdotool search --all --onlyvisible --pid "$spiel" --name '.' 2>/dev/null | wc -l)
    if [ "$fenster_jetzt" = 1 ]; then
        gelungen "the analysis opens inside the main window: one window"
    else
        misslungen "the analysis opens inside the main window" "$fenster_jetzt windows"
    fi
    eval "$(xdotool getwindowgeometry --shell "$haupt")"
    fensterbreite=$WIDTH
    # On the screen, and as wide as board and panel: the client area is 440 x 540.
    if [ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le "$schirm_b" ] &&
        [ $((Y + HEIGHT)) -le "$schirm_h" ] && [ $((WIDTH * 540)) -gt $((HEIGHT * 700)) ]; then
        gelungen "board and panel side by side on the screen: ${WIDTH}x${HEIGHT} at $X,$Y"
    else
        misslungen "board and panel side by side on the screen" "${WIDTH}x${HEIGHT} at $X,$Y"
    fi
    if warte_bis 30 analyse_fertig; then
        gelungen "the finished game is analysed and the blunder marked (${wartezeit} s)"
    else
        misslungen "the blunder is marked in the analysis"
        stoppe "$spiel"
        return
    fi
    # The list of turns has the keyboard: Pos1 is the first turn, the blunder.
    tippe "$haupt" Home
    sleep 0.5
    fensterfoto analyse-stellung
    if zuege_gezeigt analyse-stellung; then
        gelungen "Pos1 shows the blunder's position with the played turn and the better one ($bernstein amber, $gruen green pixels)"
    else
        misslungen "Pos1 shows the played and the better turn" "$bernstein amber, $gruen green pixels"
    fi
    tippe "$haupt" End
    sleep 0.4
    fensterfoto analyse-ende
    zuege_gezeigt analyse-ende
    tippe "$haupt" Home
    sleep 0.4
    fensterfoto analyse-wieder
    zuege_gezeigt analyse-wieder
    if ! gleiche_bilder analyse-stellung-brett analyse-ende-brett &&
        gleiche_bilder analyse-stellung-brett analyse-wieder-brett; then
        gelungen "Ende and Pos1 step to the last turn and back"
    else
        misslungen "Ende and Pos1 step to the last turn and back"
    fi
    if [ "$groesse" = 1 ]; then
        # The stones that no ring, arrow or cross covers are read as they stood.
        brett=$(brett_lesen analyse-stellung)
        if [ "${brett:0:2}${brett:13:1}${brett:30:1}" = 1122 ]; then
            gelungen "the board shows the position before the blunder, uncovered: $brett"
        else
            misslungen "the board shows the position before the blunder" "$brett"
        fi
        nebenlinie_spielen
        tippe "$haupt" Escape
        sleep 0.3
        fensterfoto analyse-zurueck
        brett_bild analyse-zurueck analyse-brett-zurueck
        if gleiche_bilder analyse-brett-vorher analyse-brett-zurueck; then
            gelungen "Escape returns to the game pixel for pixel, from the side line too"
        else
            misslungen "Escape returns to the game pixel for pixel, from the side line too" \
                "$(compare -metric AE "$arbeit/analyse-brett-vorher.png" "$arbeit/analyse-brett-zurueck.png" null: 2>&1) pixels differ"
        fi
    fi
    stoppe "$spiel"
}
