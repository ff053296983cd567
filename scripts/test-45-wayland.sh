#!/usr/bin/env bash
# End-to-end test of Lindenhof as a native Wayland client: build/lindenhof on weston's
# headless backend (pixman, no Xwayland, no DISPLAY), with QT_QPA_PLATFORM=wayland,
# driven and read through the accessibility bus on its own D-Bus session and seen
# through weston's screenshooter (tests/e2e/wayland.py says what is checked).
# Needs weston, qt6-wayland, dbus, at-spi2-core, python3-pyatspi and imagemagick;
# scripts/setup.sh test installs them and builds build/ first.
#   LINDENHOF_E2E_BEHALTEN=1        keep the working folder (screenshots, logs)
#   LINDENHOF_BUILD=DIR             test the build in DIR instead of build/
# Ends with the line "N passed, M failed" and fails when any check failed.
set -uo pipefail
# shellcheck source-path=SCRIPTDIR/..
cd "$(dirname "$0")/.." || exit 1
wurzel=$PWD
build=${LINDENHOF_BUILD:-$wurzel/build}
# The games started here make no solved endings in the background.
export LINDENHOF_ENDSPIELE_BAUEN=0
arbeit=$(mktemp -d "${TMPDIR:-/tmp}/lindenhof-wayland.XXXXXX")

. tests/e2e/ablauf.sh

aufraeumen() {
    stoppe_alle
    if [ "$gescheitert" -gt 0 ] || [ "${LINDENHOF_E2E_BEHALTEN:-0}" = 1 ]; then
        echo "screenshots and logs: $arbeit"
    else
        rm -rf "$arbeit"
    fi
}
trap aufraeumen EXIT
trap 'exit 130' INT TERM

ende() {
    echo "$bestanden passed, $gescheitert failed"
    exit 1
}

fehlend=()
for werkzeug in weston weston-screenshooter dbus-run-session convert identify; do
    command -v "$werkzeug" >/dev/null || fehlend+=("$werkzeug")
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fehlend+=(python3-pyatspi)
plugin=$(find /usr/lib/*/qt6/plugins/platforms -name 'libqwayland-*.so' 2>/dev/null | head -n1)
[ -n "$plugin" ] || fehlend+=(qt6-wayland)
if [ ${#fehlend[@]} -gt 0 ] || [ ! -x "$build/lindenhof" ]; then
    misslungen "tools and build present" "missing: ${fehlend[*]} $build/lindenhof"
    ende
fi

# weston on a socket of its own in a runtime folder of its own; --debug lets the
# screenshooter take the output, the pixman renderer gives it pixels.
mkdir -m 700 "$arbeit/laufzeit"
export XDG_RUNTIME_DIR=$arbeit/laufzeit
export WAYLAND_DISPLAY=lindenhof-test
unset DISPLAY XAUTHORITY
starte "$arbeit/weston.out" weston --backend=headless-backend.so --use-pixman \
    --width=1280 --height=1024 --socket="$WAYLAND_DISPLAY" --idle-time=0 --debug \
    --no-config --log="$arbeit/weston.log"
weston_pid=$pid
if ! warte_bis 10 test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY"; then
    misslungen "weston starts on $WAYLAND_DISPLAY" "$(tail -n5 "$arbeit/weston.log")"
    ende
fi
gelungen "weston's headless backend on $WAYLAND_DISPLAY (${wartezeit} s)"
if grep -q 'xwayland' "$arbeit/weston.log"; then
    misslungen "weston runs without Xwayland" "$(grep xwayland "$arbeit/weston.log")"
fi

# The checks print their own lines and, last, their tally.
dbus-run-session -- /usr/bin/python3 tests/e2e/wayland.py "$build/lindenhof" "$arbeit" \
    2>"$arbeit/stderr.log" | tee "$arbeit/ergebnis.log"
if [[ $(tail -n1 "$arbeit/ergebnis.log") =~ ^([0-9]+)\ passed,\ ([0-9]+)\ failed$ ]]; then
    bestanden=$((bestanden + BASH_REMATCH[1]))
    gescheitert=$((gescheitert + BASH_REMATCH[2]))
else
    misslungen "Wayland checks ran to the end" "$(tail -n5 "$arbeit/stderr.log")"
fi
stoppe "$weston_pid"
echo "$bestanden passed, $gescheitert failed"
[ "$gescheitert" -eq 0 ]
