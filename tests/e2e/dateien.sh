# shellcheck shell=bash
# Tournament files through the real file dialogs of the running game: saving and
# checking the bytes, loading a hand-made record, refusing a file of 243 bytes. Sourced
# by scripts/test-40-x11.sh after faelle.sh; runs inside its game against the computer.

speichern_pruefen() {
    local datei=$arbeit/gesichert.sav
    if ! menuebefehl p "Turnier speichern"; then
        misslungen "Alt+S, P opens \"Turnier speichern\""
        return
    fi
    schreibe_text "$dialog" "$datei"
    xdotool key Return
    # A new file: the dialog asks before creating it.
    if warte_bis 5 zwei_speicherfenster; then
        tippe "$(fenster "$spiel" "Turnier speichern")" j
    fi
    # The dialog closes first, then the file is written (under a temporary name and
    # renamed when complete).
    if ! warte_bis 5 gespeichert "$datei"; then
        misslungen "the tournament is saved through \"Turnier speichern\"" \
            "$(anzahl_fenster "$spiel" "Turnier speichern") dialogs open, no file"
        foto speichern-fehler
        return
    fi
    gelungen "the tournament is saved through \"Turnier speichern\" (path typed, Enter, J)"
    lies_turnier "$datei"
    local inhalt
    inhalt="${#byte[@]} bytes, Feld[0]=$(feld 0) Feld[4]=$(feld 4)"
    inhalt+=" Feld[$computerfeld]=$(feld "$computerfeld"), names \"$(name 197)\" \"$(name 208)\","
    inhalt+=" Gegner ${byte[196]}, Staerke ${byte[219]}"
    inhalt+=", switches ${byte[220]},${byte[221]},${byte[222]}"
    pruefe "the saved file: $inhalt" gesicherte_datei_stimmt
}

gespeichert() {
    fenster_weg "$spiel" "Turnier speichern" && [ -f "$1" ]
}

zwei_speicherfenster() {
    [ "$(anzahl_fenster "$spiel" "Turnier speichern")" -ge 2 ]
}

# The saved record in $byte: our stone on 4 and the computer's where the screen showed
# it, the default names, opponent, strength and switches, 11 stones left to place each.
gesicherte_datei_stimmt() {
    local erwartet
    erwartet=$(brett_aus 4 "$computerfeld")
    [ ${#byte[@]} = 244 ] && [ "$(feld 0)" = -1 ] && [ "$(felder)" = "${erwartet//./0}" ] &&
        [ "$(name 197)" = Spieler ] && [ "$(name 208)" = Computer ] &&
        [ "${byte[196]} ${byte[219]}" = "0 1" ] &&
        [ "${byte[220]} ${byte[221]} ${byte[222]}" = "0 1 1" ] &&
        [ "${byte[190]} ${byte[191]} ${byte[192]} ${byte[193]}" = "11 11 12 12" ] &&
        [ "${byte[194]} ${byte[195]}" = "1 1" ]
}

# A hand-made record: four stones each, eight still to place, player 1 to move against
# the computer at "Schwer", score 2 : 1, third game.
HAND_DUNKEL="2 9 20 28"
HAND_WEISS="7 13 17 31"

schreibe_handdatei() {
    local punkte
    punkte=$(brett_aus "$HAND_DUNKEL" "$HAND_WEISS")
    schreibe_turnier "$1" "${punkte//./0}" 190=8 191=8 192=12 193=12 194=1 195=1 196=0 \
        NAME1=Anna NAME2=Computer 219=2 221=1 222=1 223=3 224=2 226=1
}

# lade_datei FILE: "Turnier laden" from the menu, the path typed, Enter.
lade_datei() {
    menuebefehl l "Turnier laden" || return 1
    schreibe_text "$dialog" "$1"
    xdotool key Return
    warte_bis 5 fenster_weg "$spiel" "Turnier laden"
}

laden_pruefen() {
    local erwartet
    schreibe_handdatei "$arbeit/hand.sav"
    erwartet=$(brett_aus "$HAND_DUNKEL" "$HAND_WEISS")
    if ! lade_datei "$arbeit/hand.sav"; then
        misslungen "a hand-made record loads through \"Turnier laden\"" "dialog did not close"
        return
    fi
    brett_stabil geladen
    if [ "$brett" = "$erwartet" ]; then
        gelungen "a hand-made record loads through \"Turnier laden\": dark stones on" \
            "$HAND_DUNKEL, white on $HAND_WEISS, the rest empty"
    else
        misslungen "a hand-made record loads and shows its position" \
            "expected $erwartet, board $brett"
    fi
}

# A file of 243 bytes: the "Fehler" box with the loading text; the game stays as it was.
kurze_datei_pruefen() {
    local box vorher=$brett unterschied
    head -c 243 "$arbeit/hand.sav" >"$arbeit/kurz.sav"
    fensterfoto vor-fehler
    brett_bild vor-fehler brett-vor-fehler
    lade_datei "$arbeit/kurz.sav"
    if ! warte_bis 5 fenster_da "$spiel" Fehler; then
        misslungen "a file of 243 bytes brings up the \"Fehler\" box"
        return
    fi
    box=$(fenster "$spiel" Fehler)
    foto fehler
    pruefe "a file of 243 bytes brings up the \"Fehler\" box with the loading text" \
        fehlertext_pruefen fehler "$box"
    tippe "$box" Return
    if ! warte_bis 5 fenster_weg "$spiel" Fehler; then
        misslungen "Enter closes the \"Fehler\" box"
        return
    fi
    lies_brett nach-fehler
    brett_bild nach-fehler brett-nach-fehler
    unterschied=$(compare -metric AE -fuzz 2% "$arbeit/brett-vor-fehler.png" \
        "$arbeit/brett-nach-fehler.png" null: 2>&1)
    if [ "$brett" = "$vorher" ] && [ "$unterschied" = 0 ]; then
        gelungen "after Enter the game is unchanged (board $brett, no pixel of it differs)"
    else
        misslungen "after Enter the game is unchanged" "board $brett, $unterschied pixels differ"
    fi
}

# fehlertext_pruefen SHOT BOX: right of the icon two lines with an empty one between:
# the first as wide as "Es ist ein Fehler beim Laden der" in the system's sans-serif face
# at 12 pixels (closer to that than to the saving text), the second as wide as "Datei
# aufgetreten !".
fehlertext_pruefen() {
    local X Y WIDTH HEIGHT SCREEN WINDOW schrift laden speichern datei zeilen
    eval "$(xdotool getwindowgeometry --shell "$2")"
    mapfile -t zeilen < <(convert "$arbeit/$1.png" -crop "$((WIDTH - 55))x$HEIGHT+$((X + 50))+$Y" \
        +repage -colorspace gray -depth 8 txt:- |
        sed -n 's/^\([0-9]*\),\([0-9]*\):.*gray(\([0-9]*\)).*/\1 \2 \3/p' |
        awk -f "$E2E_ORDNER/zeilen.awk")
    schrift=$(fc-match -f '%{file}' 'Sans Serif')
    laden=$(textbreite "$schrift" "Es ist ein Fehler beim Laden der")
    speichern=$(textbreite "$schrift" "Es ist ein Fehler beim Speichern der")
    datei=$(textbreite "$schrift" "Datei aufgetreten !")
    local o1 u1 l1 r1 o2 u2 l2 r2
    read -r o1 u1 l1 r1 <<<"${zeilen[0]:-0 0 0 0}"
    read -r o2 u2 l2 r2 <<<"${zeilen[1]:-0 0 0 0}"
    local b1=$((r1 - l1 + 1)) b2=$((r2 - l2 + 1))
    echo "    text lines $b1 and $b2 px wide, rows $o1-$u1 and $o2-$u2;" \
        "set in $(basename "$schrift"): $laden (Laden), $speichern (Speichern), $datei" >&2
    [ $((o2 - u1 - 1)) -ge $((u1 - o1 + 1)) ] &&
        [ $(((b1 - laden) ** 2)) -lt $(((b1 - speichern) ** 2)) ] &&
        [ $((20 * (b1 - laden))) -le "$laden" ] && [ $((20 * (laden - b1))) -le "$laden" ] &&
        [ $((20 * (b2 - datei))) -le "$datei" ] && [ $((20 * (datei - b2))) -le "$datei" ]
}

# textbreite FONT TEXT: the width in pixels of TEXT set at 12 pixels.
textbreite() {
    convert -font "$1" -pointsize 12 label:"$2" -trim -format '%w' info:
}
