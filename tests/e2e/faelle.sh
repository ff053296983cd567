# shellcheck shell=bash
# The game against the computer and of two people in the end-to-end run, with the
# helpers every case uses to start the game, listen to the sink and work the menus.
# Sourced by scripts/test-40-x11.sh after ablauf.sh, bildschirm.sh and turnierdatei.sh.
# Each case starts the game afresh and stops it again.

LEER="................................"
spielnr=0
zusatz=()

# starte_puls: a PulseAudio server of our own whose only output is a null sink (its
# socket is $puls_server), and a recording of the sink's monitor for the whole run. This
# recorder asks for 20 ms, which keeps the sink's latency low (an idle null sink renders
# two seconds ahead); the same sounds are checked again on a second sink recorded at
# the recorder's default latency (klang.sh), where the output really plays late.
starte_puls() {
    local ordner=$arbeit/puls
    mkdir -m 700 "$ordner"
    starte "$arbeit/puls.log" env -u DISPLAY -u DBUS_SESSION_BUS_ADDRESS HOME="$ordner" \
        XDG_RUNTIME_DIR="$ordner" XDG_CONFIG_HOME="$ordner" pulseaudio -n --daemonize=no \
        --exit-idle-time=-1 --use-pid-file=no --log-target=stderr \
        --load="module-null-sink sink_name=null" \
        --load="module-native-protocol-unix auth-anonymous=1 socket=$ordner/native"
    puls_server=unix:$ordner/native
    if ! warte_bis 10 puls_antwortet; then
        cat "$arbeit/puls.log" >&2
        return 1
    fi
    starte "$arbeit/parecord.log" env PULSE_SERVER="$puls_server" parecord --latency-msec=20 \
        --device=null.monitor --raw --format=s16le --rate=44100 --channels=2 \
        "$arbeit/mitschnitt.raw"
    warte_bis 10 senke_flink
}

puls_antwortet() {
    PULSE_SERVER=$puls_server pactl info >/dev/null 2>&1
}

senke_flink() {
    PULSE_SERVER=$puls_server pactl list sinks 2>/dev/null |
        awk '$1 == "Latency:" { exit !($2 < 100000) }'
}

# frische_einstellungen: every start begins as the very first one, at 100 % (the checks
# read the board at its own size) and without a tournament kept from a case before,
# unless $behalte_sicherung is 1.
frische_einstellungen() {
    local konfig=$arbeit/home/.config/Lindenhof
    rm -rf "$konfig"
    mkdir -p "$konfig"
    printf '[Optionen]\nGroesse=1\n' >"$konfig/Lindenhof.conf"
    [ "${behalte_sicherung:-0}" = 1 ] || rm -f "${sicherung%.sav}"*
}
sicherung=$arbeit/home/.local/share/Lindenhof/Lindenhof/laufendes-turnier.sav

# starte_spiel FOLDER PULSE_SERVER COMMAND...: the game with FOLDER as its working
# directory, an environment of its own and the settings in $zusatz (VAR=VALUE); its
# PID is $spiel.
starte_spiel() {
    local ordner=$1 server=$2
    shift 2
    mkdir -p "$ordner"
    frische_einstellungen
    spielnr=$((spielnr + 1))
    starte "$arbeit/spiel-$spielnr.log" env -C "$ordner" -u QT_SCALE_FACTOR \
        -u QT_SCREEN_SCALE_FACTORS -u QT_ENABLE_HIGHDPI_SCALING -u QT_FONT_DPI \
        -u DBUS_SESSION_BUS_ADDRESS -u SESSION_MANAGER -u WAYLAND_DISPLAY \
        QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 HOME="$arbeit/home" \
        XDG_CONFIG_HOME="$arbeit/home/.config" XDG_DATA_HOME="$arbeit/home/.local/share" \
        XDG_RUNTIME_DIR="$arbeit/laufzeit" \
        PULSE_SERVER="$server" "${zusatz[@]}" "$@"
    spiel=$pid
}

# beginne_turnier SCALE: the settings dialog comes first; Enter starts a game against
# the computer. Measures the main window ($haupt) for the board.
beginne_turnier() {
    if ! warte_bis 15 fenster_da "$spiel" "Einstellungen Lindenhof"; then
        misslungen "the settings dialog \"Einstellungen Lindenhof\" appears first" \
            "log: $(tail -n3 "$arbeit/spiel-$spielnr.log" | tr '\n' ' ')"
        return 1
    fi
    gelungen "the settings dialog \"Einstellungen Lindenhof\" appears first (${wartezeit} s)"
    tippe "$(fenster "$spiel" "Einstellungen Lindenhof")" Return
    if ! warte_bis 5 fenster_weg "$spiel" "Einstellungen Lindenhof"; then
        misslungen "Enter closes the settings dialog"
        return 1
    fi
    haupt=$(fenster "$spiel" "Lindenhof")
    vermesse_hauptfenster "$haupt" "$1"
}

# zaehle TEXT CHAR: how often CHAR occurs in TEXT.
zaehle() {
    local rest=${1//[^$2]/}
    echo "${#rest}"
}

# brett_aus "DARK POINTS" "WHITE POINTS": a board in the form brett_lesen prints.
brett_aus() {
    local text=$LEER p
    for p in $1; do text=${text:0:p-1}1${text:p}; done
    for p in $2; do text=${text:0:p-1}2${text:p}; done
    echo "$text"
}

lies_brett() {
    fensterfoto "$1"
    brett=$(brett_lesen "$1")
}

weisser_stein_da() {
    lies_brett "$1"
    [[ $brett == *2* ]]
}

weisses_feld() {
    local vorne=${brett%%2*}
    echo $((${#vorne} + 1))
}

# setze_und_warte P SHOT: player 1 clicks point P; then the board is read until the
# computer's white stone has appeared (in a screenshot taken at most three seconds
# after the click: a reading takes about a second) and stopped blinking.
setze_und_warte() {
    local p=$1 klick zeit
    klick=$EPOCHREALTIME
    klicke_feld "$p"
    if warte_bis 6 weisser_stein_da "$2"; then
        zeit=$(awk -v a="$klick" -v b="$foto_zeit" 'BEGIN { printf "%.1f", b - a }')
        if awk -v z="$zeit" 'BEGIN { exit !(z <= 3) }'; then
            gelungen "the computer's white stone shows in a screenshot $zeit s after the click"
        else
            misslungen "the computer's white stone appears within about two seconds" \
                "first seen $zeit s after the click"
        fi
    else
        misslungen "the computer's white stone appears within about two seconds" "board $brett"
    fi
    brett_stabil "$2"
    if [ "${brett:p-1:1}" = 1 ] && [ "$(zaehle "$brett" 1)" = 1 ] &&
        [ "$(zaehle "$brett" 2)" = 1 ] && [ "$(zaehle "$brett" .)" = 30 ]; then
        gelungen "dark stone on point $p, white stone on point $(weisses_feld), 30 points empty"
    else
        misslungen "a dark stone on point $p and one white stone" "board $brett"
    fi
}

# ton_marke: how far the recording of the sink has come, in whole frames of 4 bytes.
ton_marke() {
    local n
    n=$(stat -c %s "$arbeit/mitschnitt.raw" 2>/dev/null || echo 0)
    echo $((n / 4 * 4))
}

# ton_pegel MARK: peak and RMS amplitude (sox, of full scale 1.0) of the recording
# since MARK.
ton_pegel() {
    local ende
    ende=$(ton_marke)
    tail -c +$(($1 + 1)) "$arbeit/mitschnitt.raw" | head -c $((ende - $1)) |
        sox -t raw -r 44100 -e signed -b 16 -c 2 - -n stat 2>&1 |
        awk '/^Maximum amplitude/ { s = $3 } /^RMS +amplitude/ { r = $3 }
             END { print (s == "" ? 0 : s), (r == "" ? 0 : r) }'
}

# pruefe_ton MARK WHAT: the sink's monitor has not been silent since MARK.
pruefe_ton() {
    local spitze rms
    read -r spitze rms <<<"$(ton_pegel "$1")"
    if awk -v s="$spitze" -v r="$rms" 'BEGIN { exit !(s >= 0.05 && r >= 0.002) }'; then
        gelungen "$2 sounds: the null sink's monitor peaks at $spitze, RMS $rms"
    else
        misslungen "$2 sounds on the null sink" "peak $spitze, RMS $rms"
    fi
}

# pruefe_stille MARK WHAT: nothing has sounded since MARK.
pruefe_stille() {
    local spitze rms
    read -r spitze rms <<<"$(ton_pegel "$1")"
    if awk -v s="$spitze" 'BEGIN { exit !(s < 0.01) }'; then
        gelungen "$2: the null sink's monitor stays silent (peak $spitze)"
    else
        misslungen "$2: the null sink's monitor stays silent" "peak $spitze, RMS $rms"
    fi
}

# optionen_grau SHOT: opens the Optionen menu by keyboard and prints the darkest grey of
# the texts of "&Fehlermeldungen anzeigen" (always enabled) and "&Ton an"; closes it.
optionen_grau() {
    local menue X Y WIDTH HEIGHT SCREEN WINDOW breite
    tippe "$haupt" alt+o
    warte_bis 5 menue_offen || return 1
    menue=$(xdotool search --all --onlyvisible --pid "$spiel" | grep -vx "$haupt" | tail -n1)
    eval "$(xdotool getwindowgeometry --shell "$menue")"
    foto "$1"
    # The lines of text right of the check boxes, top down: the rows whose darkest
    # pixel is darker than the menu's ground make one line each. The first three lines
    # are the three switches; the second and third are printed.
    breite=$((WIDTH * 7 / 8 - 4))
    convert "$arbeit/$1.png" -crop "${breite}x${HEIGHT}+$((X + WIDTH / 8))+$Y" +repage \
        -colorspace gray -depth 8 gray:- | od -An -v -tu1 -w"$breite" |
        awk '{ m = 255; for (i = 1; i <= NF; i++) if ($i < m) m = $i
               if (m < 225) { if (!drin) { n++; tief[n] = m } else if (m < tief[n]) tief[n] = m; drin = 1 }
               else drin = 0 }
             END { printf "%d %d", tief[2], tief[3] }'
    xdotool key Escape Escape
}

menue_offen() {
    [ "$(xdotool search --all --onlyvisible --pid "$spiel" | wc -l)" -ge 2 ]
}

# ton_an_pruefen SHOT enabled|greyed
ton_an_pruefen() {
    local grau
    read -r -a grau <<<"$(optionen_grau "$1")"
    if [ ${#grau[@]} != 2 ]; then
        misslungen "the Optionen menu opens with Alt+O"
    elif { [ "$2" = enabled ] && [ "${grau[1]}" -le $((grau[0] + 40)) ]; } ||
        { [ "$2" = greyed ] && [ "${grau[1]}" -ge $((grau[0] + 80)) ]; }; then
        gelungen "\"&Ton an\" is $2 (darkest text grey ${grau[1]}, the item above ${grau[0]})"
    else
        misslungen "\"&Ton an\" is $2" "darkest text grey ${grau[1]}, the item above ${grau[0]}"
    fi
}

# menuebefehl KEY TITLE: a command of the Spiel menu by keyboard (Alt+S, then its access
# key); waits for the window it opens ($dialog) and gives it the focus.
menuebefehl() {
    tippe "$haupt" alt+s "$1"
    warte_bis 5 fenster_da "$spiel" "$2" || return 1
    dialog=$(fenster "$spiel" "$2")
    timeout 5 xdotool windowfocus --sync "$dialog"
}

# --- against the computer: first stone, sound, save, load, a broken file, two people

fall_gegen_computer() {
    echo "# build/lindenhof against the computer"
    local marke
    marke=$(ton_marke)
    starte_spiel "$arbeit/spiel" "$puls_server" "$build/lindenhof"
    if beginne_turnier 1; then
        lies_brett start
        if [ "$brett" = "$LEER" ]; then
            gelungen "the new game shows 32 empty points (menu bar $menuehoehe px high)"
        else
            misslungen "the new game shows 32 empty points" "board $brett"
        fi
        ton_an_pruefen menue-mit-ton enabled
        pruefe_stille "$marke" "before the first stone"
        marke=$(ton_marke)
        setze_und_warte 4 erster-zug
        pruefe_ton "$marke" "placing a stone"
        computerfeld=$(weisses_feld)
        speichern_pruefen
        laden_pruefen
        kurze_datei_pruefen
        zwei_spieler_pruefen
    fi
    stoppe "$spiel"
}

# rahmen_da SHOT P: in a picture of the main window, the white one-pixel frame of the keyboard cursor around point P
# (55 pixels from X-5, Y-5): its top and left edge are white.
rahmen_da() {
    local xy=${FELD_XY[$2 - 1]} x y n=$((55 * skala))
    x=$((brett_fx + (${xy%,*} - 5) * skala))
    y=$((brett_fy + (${xy#*,} - 5) * skala))
    awk -v a="$(anteil "$1" "${n}x1+$x+$y" white 3)" -v b="$(anteil "$1" "1x$n+$x+$y" white 3)" \
        'BEGIN { exit !(a >= 0.9 && b >= 0.9) }'
}

cursor_auf() {
    fensterfoto "$1"
    rahmen_da "$1" "$2"
}

# Two people: "&Neues Turnier" by keyboard, "Mensch" chosen (Tab reads the dialog from
# "Übernehmen" along the buttons to the opponent's radio group, the third stop; Down
# switches), Enter; player 1 clicks point 4; player 2 moves the
# cursor from point 1 two steps right and places a stone on point 3 with Space.
zwei_spieler_pruefen() {
    if ! menuebefehl n "Einstellungen Lindenhof"; then
        misslungen "Alt+S, N opens the settings dialog"
        return
    fi
    xdotool key --delay 80 Tab Tab Tab Down Return
    if ! warte_bis 5 fenster_weg "$spiel" "Einstellungen Lindenhof"; then
        misslungen "Enter starts a tournament of two people"
        return
    fi
    lies_brett zwei-start
    if [ "$brett" = "$LEER" ]; then
        gelungen "two people: the new tournament starts with an empty board"
    else
        misslungen "two people: the new tournament starts with an empty board" "board $brett"
    fi
    klicke_feld 4
    if warte_bis 3 feld_ist zwei-erster 4 1 && cursor_auf zwei-erster 1; then
        gelungen "two people: player 1's click puts a dark stone on point 4; the cursor" \
            "frame of player 2 is on point 1"
    else
        misslungen "two people: a dark stone on point 4 and the cursor frame on point 1" \
            "board $brett"
    fi
    tippe "$haupt" Right Right
    if warte_bis 3 cursor_auf zwei-pfeile 3 && ! rahmen_da zwei-pfeile 1; then
        gelungen "two people: Right, Right moves the cursor frame from point 1 to point 3"
    else
        misslungen "two people: Right, Right moves the cursor frame to point 3" \
            "frame on 3: $(rahmen_da zwei-pfeile 3 && echo yes || echo no)," \
            "on 1: $(rahmen_da zwei-pfeile 1 && echo yes || echo no)"
    fi
    xdotool key space
    if warte_bis 3 brett_ist zwei-leertaste "$(brett_aus 4 3)"; then
        gelungen "two people: Space puts a white stone on point 3"
    else
        misslungen "two people: Space puts a white stone on point 3" "board $brett"
    fi
    nach_menue_pruefen
}

# A menu opened by Alt+S and closed with Esc gives the keys back to the board: player
# 2's Left and Space place a stone beside the cursor (on 3).
nach_menue_pruefen() {
    klicke_feld 5
    tippe "$haupt" alt+s
    warte_bis 3 menue_offen
    xdotool key --delay 80 Escape Left space
    if warte_bis 3 brett_ist zwei-nach-menue "$(brett_aus "4 5" "3 2")"; then
        gelungen "two people: after Alt+S and Esc, Left and Space place on point 2"
    else
        misslungen "two people: after Alt+S and Esc, Left and Space place on point 2" \
            "board $brett"
    fi
}

feld_ist() {
    lies_brett "$1"
    [ "${brett:$2-1:1}" = "$3" ]
}

brett_ist() {
    lies_brett "$1"
    [ "$brett" = "$2" ]
}
