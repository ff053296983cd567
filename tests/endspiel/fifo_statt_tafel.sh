#!/usr/bin/env bash
# The game with a FIFO where the table of 3 v 3 belongs in its cache folder: it shows
# its first window and ends within five seconds of a SIGTERM (a FIFO opened as a table
# would wait for a writer for good, and the end waits for the reader of the tables).
#   fifo_statt_tafel.sh PROGRAM      (skips with 77 without Xvfb, xvfb-run or xdotool)
set -u

# Inside the X server (the script runs itself there as "--innen PROGRAM HOME"): 0 when
# both hold, 1 with a message otherwise.
pruefe() {
    local spiel=$1 heim=$2 pid i
    env -u DBUS_SESSION_BUS_ADDRESS -u SESSION_MANAGER -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb \
        HOME="$heim" XDG_CONFIG_HOME="$heim/.config" XDG_DATA_HOME="$heim/.local/share" \
        XDG_CACHE_HOME="$heim/.cache" XDG_RUNTIME_DIR="$heim/../laufzeit" \
        LINDENHOF_ENDSPIELE_BAUEN=0 "$spiel" >"$heim/../spiel.log" 2>&1 &
    pid=$!
    for i in $(seq 200); do
        [ -n "$(xdotool search --all --onlyvisible --pid "$pid" \
            --name '^Einstellungen Lindenhof$' 2>/dev/null)" ] && break
        sleep 0.1
    done
    if [ "$i" = 200 ]; then
        echo "FAIL the settings dialog does not appear within 20 s"
        kill -KILL "$pid"
        return 1
    fi
    sleep 1  # the tables are read by now
    kill -TERM "$pid"
    for i in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        echo "FAIL the game does not end within 5 s of SIGTERM"
        kill -KILL "$pid"
        return 1
    fi
    echo "ok   window shown, ended within $((i / 10)).$((i % 10)) s of SIGTERM"
}

if [ "$1" = --innen ]; then
    pruefe "$2" "$3"
    exit
fi

for werkzeug in xvfb-run Xvfb xdotool; do
    command -v "$werkzeug" >/dev/null || { echo "$werkzeug missing: skipped"; exit 77; }
done
arbeit=$(mktemp -d "${TMPDIR:-/tmp}/lindenhof-fifo.XXXXXX")
trap 'rm -rf "$arbeit"' EXIT
mkdir -p "$arbeit/home/.cache/Lindenhof/Lindenhof/endspiele" "$arbeit/home/.config/Lindenhof" \
    "$arbeit/laufzeit"
chmod 700 "$arbeit/laufzeit"
printf '[Optionen]\nGroesse=1\n' >"$arbeit/home/.config/Lindenhof/Lindenhof.conf"
mkfifo "$arbeit/home/.cache/Lindenhof/Lindenhof/endspiele/endspiel-3-3.tafel"
xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash "$0" --innen "$1" "$arbeit/home"
