#!/usr/bin/env bash
# End-to-end test of Lindenhof with a screen reader: build/lindenhof in a private Xvfb
# on its own D-Bus session with the accessibility bus (at-spi2-core), watched through
# pyatspi and, where it is installed, by Orca writing its debug log of what it spoke
# (tests/e2e/zugang.py says what is checked).
# Needs xvfb, xauth, xdotool, dbus, at-spi2-core, python3-pyatspi and orca;
# scripts/setup.sh test installs them and builds build/ first.
#   LINDENHOF_E2E_BEHALTEN=1        keep the working folder (logs, Orca's debug log)
#   LINDENHOF_BUILD=DIR             test the build in DIR instead of build/
# Ends with the line "N passed, M failed" and fails when any check failed.
set -uo pipefail
# shellcheck source-path=SCRIPTDIR/..
cd "$(dirname "$0")/.." || exit 1
wurzel=$PWD
build=${LINDENHOF_BUILD:-$wurzel/build}
# The games started here make no solved endings in the background (two minutes of a
# core and 430 MB at the first search of the Meister): the checks time what they see.
export LINDENHOF_ENDSPIELE_BAUEN=0
arbeit=$(mktemp -d "${TMPDIR:-/tmp}/lindenhof-zugang.XXXXXX")

. tests/e2e/ablauf.sh
. tests/e2e/bildschirm.sh

aufraeumen() {
    stoppe_alle
    if [ "$gescheitert" -gt 0 ] || [ "${LINDENHOF_E2E_BEHALTEN:-0}" = 1 ]; then
        echo "logs: $arbeit"
    else
        rm -rf "$arbeit"
    fi
}
trap aufraeumen EXIT
trap 'exit 130' INT TERM

fehlend=()
for werkzeug in Xvfb xauth xdotool dbus-run-session; do
    command -v "$werkzeug" >/dev/null || fehlend+=("$werkzeug")
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fehlend+=(python3-pyatspi)
if [ ${#fehlend[@]} -gt 0 ] || [ ! -x "$build/lindenhof" ]; then
    misslungen "tools and build present" "missing: ${fehlend[*]} $build/lindenhof"
    echo "$bestanden passed, $gescheitert failed"
    exit 1
fi
if ! starte_xvfb 1280x1024; then
    misslungen "Xvfb starts" "$(cat "$arbeit/xvfb.log")"
    echo "$bestanden passed, $gescheitert failed"
    exit 1
fi

# The checks print their own lines and, last, their tally.
dbus-run-session -- /usr/bin/python3 tests/e2e/zugang.py "$build" "$arbeit" \
    2>"$arbeit/stderr.log" | tee "$arbeit/ergebnis.log"
if [[ $(tail -n1 "$arbeit/ergebnis.log") =~ ^[0-9]+\ passed,\ ([0-9]+)\ failed$ ]]; then
    gescheitert=${BASH_REMATCH[1]}
else
    misslungen "screen reader checks ran to the end" "$(tail -n5 "$arbeit/stderr.log")"
    echo "$bestanden passed, $gescheitert failed"
fi
[ "$gescheitert" -eq 0 ]
