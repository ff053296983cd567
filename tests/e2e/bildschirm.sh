# shellcheck shell=bash
# The X server side of the end-to-end run, sourced by scripts/test-40-x11.sh: a private
# Xvfb, windows found by title, keys and clicks, screenshots and the board read from
# them. Needs $arbeit (the run's working folder) and the helpers of ablauf.sh.

E2E_ORDNER=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# Top-left corners of the 46 x 46 squares of the 32 points on the 421 x 500 board,
# row by row; the lines cross at (X + 23, Y + 23).
# shellcheck disable=SC2054  # each element is one "X,Y" pair
FELD_XY=(
    70,15 128,15 187,15                                         #  1.. 3
    128,74 187,74 246,74 365,74                                 #  4.. 7
    70,133 128,133 187,133 246,133 306,133 365,133              #  8..13
    12,192 70,192 128,192 246,192 306,192 365,192               # 14..19
    12,251 70,251 128,251 187,251 246,251 306,251               # 20..25
    12,310 128,310 187,310 246,310                              # 26..29
    187,369 246,369 306,369                                     # 30..32
)

# starte_xvfb WIDTHxHEIGHT: a server on a display number it picks itself, reachable only
# with the cookie in $arbeit/xauth.
starte_xvfb() {
    local keks
    keks=$(od -An -tx1 -N16 /dev/urandom | tr -d ' \n')
    : >"$arbeit/xauth"
    xauth -q -f "$arbeit/xauth" add :0 . "$keks"
    starte "$arbeit/xvfb.log" Xvfb -displayfd 3 -auth "$arbeit/xauth" -screen 0 "${1}x24" \
        -nolisten tcp -noreset 3>"$arbeit/display"
    warte_bis 10 test -s "$arbeit/display" || return 1
    DISPLAY=":$(head -n1 "$arbeit/display")"
    export DISPLAY
    xauth -q -f "$arbeit/xauth" add "$DISPLAY" . "$keks"
    export XAUTHORITY="$arbeit/xauth"
}

# fenster PID TITLE: the id of the visible window of that process with exactly that
# title (the newest when there are several).
fenster() {
    xdotool search --all --onlyvisible --pid "$1" --name "^$2\$" 2>/dev/null | tail -n1
}

fenster_da() {
    [ -n "$(fenster "$1" "$2")" ]
}

fenster_weg() {
    [ -z "$(fenster "$1" "$2")" ]
}

anzahl_fenster() {
    xdotool search --all --onlyvisible --pid "$1" --name "^$2\$" 2>/dev/null | wc -l
}

# tippe WINDOW KEY...: keyboard focus to the window (there is no window manager), then
# the keys in order.
tippe() {
    local w=$1
    shift
    timeout 5 xdotool windowfocus --sync "$w" || return 1
    xdotool key --delay 60 "$@"
}

schreibe_text() {
    timeout 5 xdotool windowfocus --sync "$1" || return 1
    xdotool type --delay 10 "$2"
}

# vermesse_hauptfenster WINDOW SCALE: where the board lies on the screen (brett_x,
# brett_y) and in a picture of the main window (brett_fx, brett_fy). The client area
# is 440 x 540 (times the scale) with the board at (10, 10); what the window has above
# it is the menu bar.
vermesse_hauptfenster() {
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$1")"
    skala=$2
    fensterbreite=$WIDTH
    menuehoehe=$((HEIGHT - 540 * skala))
    brett_fx=$((10 * skala))
    brett_fy=$((menuehoehe + 10 * skala))
    brett_x=$((X + brett_fx))
    brett_y=$((Y + brett_fy))
}

# mitte P: the screen position of the centre of point P, as "x y".
mitte() {
    local xy=${FELD_XY[$1 - 1]}
    echo "$((brett_x + (${xy%,*} + 23) * skala)) $((brett_y + (${xy#*,} + 23) * skala))"
}

# klicke_feld P: a left click on the centre of point P. The server takes the move and
# the click in order; "mousemove --sync" would wait for a movement that never comes
# when the pointer already stands there.
klicke_feld() {
    local x y
    read -r x y <<<"$(mitte "$1")"
    xdotool mousemove "$x" "$y" click 1
}

# foto NAME: a screenshot of the whole screen.
foto() {
    import -silent -window root "$arbeit/$1.png"
}

# fensterfoto NAME: a picture of the main window as the screen shows it, taken in a
# fifth of the time of a whole screen; $foto_zeit is when it was taken.
fensterfoto() {
    foto_zeit=$EPOCHREALTIME
    import -silent -window "$haupt" "$arbeit/$1.png"
}

# brett_bild SHOT NAME: the board cut out of a picture of the main window.
brett_bild() {
    convert "$arbeit/$1.png" -crop "$((421 * skala))x$((500 * skala))+$brett_fx+$brett_fy" \
        +repage "$arbeit/$2.png"
}

# brett_lesen SHOT: the 32 points of the board in a picture of the main window as a
# string: 1 a dark stone, 2 a white stone, . empty, ? unclear. A dark stone has a dark
# centre; a white stone is bright and grey in a ring around the centre where an empty
# point shows its lines and the landscape. A board at a higher scale is first averaged
# down.
brett_lesen() {
    convert "$arbeit/$1.png" -crop "$((421 * skala))x$((500 * skala))+$brett_fx+$brett_fy" \
        +repage -scale "$((100 / skala))%" -depth 8 rgb:- |
        od -An -v -tu1 -w$((421 * 3)) |
        awk -v koord="${FELD_XY[*]}" -f "$E2E_ORDNER/felder.awk" |
        awk '{ printf "%s", ($2 < 150 ? "1" : ($3 > 0.8 ? "2" : ($3 < 0.6 ? "." : "?"))) }'
}

# brett_stabil SHOT: reads the board until it has stayed the same for two seconds (the
# computer's stone blinks for six steps of 300 ms); the reading lands in $brett. False
# when it does not settle within ten seconds.
brett_stabil() {
    local vorher="" seit=$EPOCHREALTIME ende=$((SECONDS + 10))
    while [ "$SECONDS" -le "$ende" ]; do
        fensterfoto "$1"
        brett=$(brett_lesen "$1")
        if [ "$brett" != "$vorher" ]; then
            vorher=$brett
            seit=$EPOCHREALTIME
        elif awk -v a="$seit" -v b="$EPOCHREALTIME" 'BEGIN { exit !(b - a >= 2) }'; then
            return 0
        fi
    done
    echo "    the board does not settle: $brett" >&2
    return 1
}

# grauzeile SHOT X Y LENGTH h|v: grey values along a row or a column.
grauzeile() {
    local geo
    if [ "$5" = h ]; then geo="${4}x1+$2+$3"; else geo="1x${4}+$2+$3"; fi
    convert "$arbeit/$1.png" -crop "$geo" +repage -colorspace gray -depth 8 txt:- |
        sed -n 's/.*gray(\([0-9]*\)).*/\1/p' | tr '\n' ' '
}

# anteil SHOT GEOMETRY COLOUR FUZZ: the share of pixels in a rectangle of a picture that have
# the colour (within FUZZ percent). Not for black, which marks the others.
anteil() {
    convert "$arbeit/$1.png" -crop "$2" +repage -fuzz "$4%" -fill black +opaque "$3" \
        -fill white -opaque "$3" -colorspace gray -format '%[fx:mean]' info:
}
