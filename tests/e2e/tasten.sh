# shellcheck shell=bash
# The keys every desktop program has, in the end-to-end run: Ctrl+N opens the settings
# dialog and Esc goes back to the game; F11 makes the main window cover the screen with
# the board in its middle, and F11 or Esc bring back the size and the place from before.
# Sourced by scripts/test-40-x11.sh after faelle.sh.

# geometrie WINDOW: "X Y WIDTH HEIGHT" of the window on the screen.
geometrie() {
    # shellcheck disable=SC2034  # xdotool sets all six
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$1")"
    echo "$X $Y $WIDTH $HEIGHT"
}

# bildschirm_gross: "WIDTH HEIGHT" of the screen.
bildschirm_gross() {
    xdotool getdisplaygeometry
}

# grauer_rand SHOT Y links|rechts: how many pixels of row Y, from the left or the right
# edge of the picture, have the grey (128, 128, 128) of the window's client area.
grauer_rand() {
    convert "$arbeit/$1.png" -crop "x1+0+$2" +repage -depth 8 txt:- |
        awk -v seite="$3" -F'[()]' 'NR > 1 { grau[n++] = ($2 == "128,128,128") }
            END {
                k = 0
                if (seite == "links") { while (k < n && grau[k]) k++ }
                else { while (k < n && grau[n - 1 - k]) k++ }
                print k
            }'
}

ist_vollbild() {
    local x y b h sb sh
    read -r x y b h <<<"$(geometrie "$haupt")"
    read -r sb sh <<<"$(bildschirm_gross)"
    [ "$x $y $b $h" = "0 0 $sb $sh" ]
}

ist_wie_vorher() {
    [ "$(geometrie "$haupt")" = "$vorher" ]
}

# vollbild_pruefen KEY: F11, a look, then KEY brings the window back.
vollbild_pruefen() {
    local taste=$1
    vorher=$(geometrie "$haupt")
    tippe "$haupt" F11
    if warte_bis 5 ist_vollbild; then
        gelungen "F11 makes the main window cover the screen ($(bildschirm_gross | tr ' ' x))"
    else
        misslungen "F11 makes the main window cover the screen" \
            "window $(geometrie "$haupt"), screen $(bildschirm_gross)"
        return 1
    fi
    sleep 0.5
    fensterfoto "vollbild-$taste"
    # The board stands in the middle: the grey left of it is as wide as right of it.
    local b h links rechts
    read -r _ _ b h <<<"$(geometrie "$haupt")"
    links=$(grauer_rand "vollbild-$taste" $((h / 2)) links)
    rechts=$(grauer_rand "vollbild-$taste" $((h / 2)) rechts)
    if [ -n "$links" ] && [ -n "$rechts" ] && [ $((links - rechts)) -le 2 ] &&
        [ $((rechts - links)) -le 2 ] && [ "$links" -gt 0 ] && [ "$links" -lt $((b / 3)) ]; then
        gelungen "in full screen the board stands in the middle (grey $links px left, $rechts px right)"
    else
        misslungen "in full screen the board stands in the middle" "grey left ${links:-?}, right ${rechts:-?}"
    fi
    tippe "$haupt" "$taste"
    if warte_bis 5 ist_wie_vorher; then
        gelungen "$taste brings back the size and the place from before ($vorher)"
    else
        misslungen "$taste brings back the size and the place from before" \
            "before $vorher, now $(geometrie "$haupt")"
    fi
}

fall_tastenkuerzel() {
    echo "# the desktop keys"
    starte_spiel "$arbeit/tasten" "$puls_server" "$build/lindenhof"
    if beginne_turnier 1; then
        tippe "$haupt" ctrl+n
        if warte_bis 5 fenster_da "$spiel" "Einstellungen Lindenhof"; then
            gelungen "Ctrl+N opens the settings dialog"
            tippe "$(fenster "$spiel" "Einstellungen Lindenhof")" Escape
            if warte_bis 5 fenster_weg "$spiel" "Einstellungen Lindenhof" && laeuft "$spiel"; then
                gelungen "Esc in the settings dialog goes back to the game"
            else
                misslungen "Esc in the settings dialog goes back to the game"
            fi
        else
            misslungen "Ctrl+N opens the settings dialog"
        fi
        vollbild_pruefen F11
        vollbild_pruefen Escape
        tippe "$haupt" ctrl+q
        if warte_bis 5 beendet "$spiel"; then
            gelungen "Ctrl+Q ends the program"
        else
            misslungen "Ctrl+Q ends the program"
        fi
    fi
    stoppe "$spiel"
}
