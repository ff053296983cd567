#!/usr/bin/env bash
# End-to-end tests of Lindenhof as a user meets it: build/lindenhof in a real X server
# (a private Xvfb, no window manager) driven with xdotool and read from screenshots,
# real tournament files through the real file dialogs, sound through a PulseAudio null
# sink (each sound measured whole on its recording); then the installed copy and the
# Debian package.
# Needs xvfb, xauth, xdotool, imagemagick, pulseaudio, pulseaudio-utils, sox,
# desktop-file-utils, appstream, dpkg-dev, lintian, x11-utils and man-db;
# scripts/setup.sh test installs them and builds build/ first.
#   LINDENHOF_PAKET_INSTALLIEREN=1  also install the package on this machine, start it
#                                   from its menu entry and remove it again
#   LINDENHOF_E2E_BEHALTEN=1        keep the working folder (screenshots, logs, files)
#   LINDENHOF_BUILD=DIR             test the build in DIR instead of build/
#   LINDENHOF_E2E_FAELLE="fall_..." run only these cases
#   LINDENHOF_E2E_SPAETE_SPIELE=1   also hear the games on the sink that plays late
# Ends with the line "N passed, M failed" and fails when any check failed.
set -uo pipefail
# shellcheck source-path=SCRIPTDIR/..
cd "$(dirname "$0")/.." || exit 1
wurzel=$PWD
build=${LINDENHOF_BUILD:-$wurzel/build}
# The games started here make no solved endings in the background (two minutes of a
# core and 430 MB at the first search of the Meister): the checks time what they see.
export LINDENHOF_ENDSPIELE_BAUEN=0
arbeit=$(mktemp -d "${TMPDIR:-/tmp}/lindenhof-e2e.XXXXXX")

. tests/e2e/ablauf.sh
. tests/e2e/bildschirm.sh
. tests/e2e/turnierdatei.sh
. tests/e2e/faelle.sh
. tests/e2e/tasten.sh
. tests/e2e/absturz.sh
. tests/e2e/ende.sh
. tests/e2e/remis.sh
. tests/e2e/klang.sh
. tests/e2e/analyse.sh
. tests/e2e/partien.sh
. tests/e2e/dateien.sh
. tests/e2e/system.sh

behalten() {
    [ "$gescheitert" -gt 0 ] || [ "${LINDENHOF_E2E_BEHALTEN:-0}" = 1 ]
}

aufraeumen() {
    stoppe_alle
    behalten || rm -rf "$arbeit"
}
trap aufraeumen EXIT
trap 'exit 130' INT TERM

zusammenfassung() {
    if behalten; then echo "screenshots, logs and files: $arbeit"; fi
    echo "$bestanden passed, $gescheitert failed"
    [ "$gescheitert" -eq 0 ]
}

fehlend=()
for werkzeug in Xvfb xauth xdotool import convert compare identify pulseaudio pactl \
    parecord sox desktop-file-validate appstreamcli dpkg-deb cpack readelf fc-match lintian \
    xprop man; do
    command -v "$werkzeug" >/dev/null || fehlend+=("$werkzeug")
done
if [ ${#fehlend[@]} -gt 0 ]; then
    misslungen "tools present" "missing: ${fehlend[*]}"
    zusammenfassung
    exit
fi
if [ ! -x "$build/lindenhof" ]; then
    misslungen "build/lindenhof built" "run scripts/setup.sh test first"
    zusammenfassung
    exit
fi

mkdir -m 700 "$arbeit/home" "$arbeit/laufzeit"
printf 'autospawn = no\n' >"$arbeit/pulse-client.conf"
export PULSE_CLIENTCONFIG=$arbeit/pulse-client.conf

if starte_xvfb 1920x1280; then
    gelungen "Xvfb on $DISPLAY"
else
    misslungen "Xvfb starts" "$(cat "$arbeit/xvfb.log")"
    zusammenfassung
    exit
fi
pruefe "PulseAudio with a null sink" starte_puls

# LINDENHOF_E2E_FAELLE="fall_absturz ..." runs only the cases named.
if [ -n "${LINDENHOF_E2E_FAELLE:-}" ]; then
    for fall in $LINDENHOF_E2E_FAELLE; do "$fall"; done
    zusammenfassung
    exit
fi

fall_gegen_computer
fall_absturz
fall_spielende
fall_meister_remis
fall_klaenge
fall_sechs_steine
fall_ganzes_spiel
fall_analyse
fall_meine_partien
fall_stellung_aufbauen
fall_tastenkuerzel
fall_ohne_ton
fall_doppelte_dichte
fall_installiert
# The package is built from build/ only; a run on another build leaves it alone.
if [ "$build" = "$wurzel/build" ]; then
    fall_paket
else
    echo "# the Debian package: skipped, it is built from build/ and not from $build"
fi
if [ "${LINDENHOF_PAKET_INSTALLIEREN:-0}" = 1 ]; then
    fall_paket_installiert
fi

zusammenfassung
