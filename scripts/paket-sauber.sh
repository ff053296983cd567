#!/usr/bin/env bash
# The Debian package on a clean Debian 12: debootstraps a minbase bookworm root into
# build/sauber/wurzel, installs the package there with apt (its Depends come from
# Debian's archive, nothing from this machine; no Recommends, so Depends alone must be
# enough), then starts the program by its menu entry's Exec line under an Xvfb inside
# the root and checks that the settings dialog and the main window appear. The screen
# lands in build/sauber/bildschirm.png; each step's time is printed.
# Needs root, debootstrap and imagemagick (for the screenshot), and Debian's archive.
#   LINDENHOF_SPIEGEL=URL         the Debian mirror (default http://deb.debian.org/debian)
#   LINDENHOF_SAUBER_CACHE=DIR    the downloaded .debs and package lists, kept between
#                                 runs (default build/sauber/cache): a warm cache
#                                 downloads nothing that did not change
#   LINDENHOF_SAUBER_BEHALTEN=1   keep the root (about 700 MB) after the run
# Ends with the line "N passed, M failed" and fails when any check failed.
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
wurzel_projekt=$PWD
ordner=$wurzel_projekt/build/sauber
wurzel=$ordner/wurzel
cache=$(realpath -m "${LINDENHOF_SAUBER_CACHE:-$ordner/cache}")
spiegel=${LINDENHOF_SPIEGEL:-http://deb.debian.org/debian}

bestanden=0
gescheitert=0
gelungen() { bestanden=$((bestanden + 1)); echo "ok   $*"; }
misslungen() { gescheitert=$((gescheitert + 1)); echo "FAIL $1${2:+ — $2}"; }
ende() {
    echo "$bestanden passed, $gescheitert failed"
    [ "$gescheitert" -eq 0 ]
    exit
}

if [ "$(id -u)" != 0 ] || ! command -v debootstrap >/dev/null || ! command -v convert >/dev/null; then
    misslungen "root, debootstrap and imagemagick present"
    ende
fi

# The mounts inside the root, newest last; each one undone on every way out.
eingehaengt=()
haenge_ein() {
    mkdir -p "$2" && mount "${@:3}" "$1" "$2" && eingehaengt+=("$2")
}
aufraeumen() {
    local i
    for ((i = ${#eingehaengt[@]} - 1; i >= 0; i--)); do
        umount "${eingehaengt[i]}" 2>/dev/null || umount -l "${eingehaengt[i]}"
    done
    eingehaengt=()
}
trap aufraeumen EXIT
trap 'exit 130' INT TERM

# schritt NAME COMMAND...: one timed step, its output in build/sauber/NAME.log.
schritt() {
    local name=$1 start=$SECONDS
    shift
    if "$@" >"$ordner/$name.log" 2>&1; then
        gelungen "$name ($((SECONDS - start)) s)"
    else
        misslungen "$name ($((SECONDS - start)) s)" "$(tail -n5 "$ordner/$name.log")"
        ende
    fi
}

beginn=$SECONDS
mkdir -p "$ordner" "$cache/debs" "$cache/listen/partial"
if ! paket=$(bash scripts/paket.sh 2>"$ordner/paket.err"); then
    misslungen "scripts/paket.sh builds the package" "$(tail -n5 "$ordner/paket.err")"
    ende
fi
gelungen "scripts/paket.sh builds $(basename "$paket")"

# A root from the last run may still hold mounts if that run was killed hard.
for alt in "$wurzel"/{proc,dev,var/cache/apt/archives,var/lib/apt/lists}; do
    mountpoint -q "$alt" && umount -l "$alt"
done
rm -rf --one-file-system "$wurzel"
schritt "debootstrap --variant=minbase bookworm" \
    debootstrap --variant=minbase --cache-dir="$cache/debs" bookworm "$wurzel" "$spiegel"

haenge_ein proc "$wurzel/proc" -t proc
haenge_ein /dev "$wurzel/dev" --bind
haenge_ein "$cache/debs" "$wurzel/var/cache/apt/archives" --bind
haenge_ein "$cache/listen" "$wurzel/var/lib/apt/lists" --bind
cp "$paket" "$wurzel/tmp/"
# shellcheck disable=SC2317  # called through schritt
im_root() {
    chroot "$wurzel" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        HOME=/root LC_ALL=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"
}
# Keep the .debs apt fetches, so the next run finds them in the cache; and no sync
# after every file unpacked, as the root is thrown away after the run.
echo 'Binary::apt::APT::Keep-Downloaded-Packages "true";' \
    >"$wurzel/etc/apt/apt.conf.d/90lindenhof-cache"
echo force-unsafe-io >"$wurzel/etc/dpkg/dpkg.cfg.d/90lindenhof-schnell"
schritt "apt-get update" im_root apt-get update -q
schritt "apt-get install $(basename "$paket") (Depends only)" \
    im_root apt-get install -y -q --no-install-recommends "/tmp/$(basename "$paket")"
schritt "apt-get install xvfb xdotool (for the test)" \
    im_root apt-get install -y -q --no-install-recommends xvfb xauth xdotool

eintrag=$wurzel/usr/share/applications/de.lindenhof_spiel.Lindenhof.desktop
befehl=$(sed -n 's/^Exec=//p' "$eintrag" | head -n1)
if [ -n "$befehl" ]; then
    gelungen "the menu entry's command: $befehl"
else
    misslungen "the menu entry has an Exec line"
fi

# Inside the root: Xvfb (its screen also written to a file, read from outside), the
# program by the entry's command with a desktop session's PATH (games' folders too),
# then the windows looked for by title.
cat >"$wurzel/tmp/starte.sh" <<'EOF'
set -u
mkdir -p /tmp/bild
Xvfb -displayfd 3 -screen 0 1280x1024x24 -fbdir /tmp/bild -nolisten tcp 3>/tmp/display \
    >/tmp/xvfb.log 2>&1 &
for _ in $(seq 50); do [ -s /tmp/display ] && break; sleep 0.1; done
export DISPLAY=:$(head -n1 /tmp/display)
export PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games
export LINDENHOF_ENDSPIELE_BAUEN=0 XDG_RUNTIME_DIR=/tmp/laufzeit
mkdir -m 700 -p "$XDG_RUNTIME_DIR"
start=$(date +%s.%N)
# shellcheck disable=SC2086  # the entry's command, split into words as a launcher does
$BEFEHL >/tmp/lindenhof.log 2>&1 &
spiel=$!
ok=0
if xdotool search --sync --onlyvisible --name '^Einstellungen Lindenhof$' >/dev/null 2>&1 &&
    xdotool search --onlyvisible --pid "$spiel" --name '^Lindenhof$' >/dev/null 2>&1; then
    ok=1
    echo "windows after $(echo "$(date +%s.%N) - $start" | awk '{ printf "%.1f", $1 - $3 }') s"
    echo "program: $(readlink /proc/$spiel/exe)"
    sleep 1
fi
cp /tmp/bild/Xvfb_screen0 /tmp/bildschirm.xwd
kill "$spiel"
sleep 0.5
kill %1
cat /tmp/lindenhof.log
[ "$ok" = 1 ]
EOF
start=$SECONDS
if timeout 60 chroot "$wurzel" /usr/bin/env -i HOME=/root LC_ALL=C.UTF-8 BEFEHL="${befehl//%[a-zA-Z]/}" \
    /bin/bash /tmp/starte.sh >"$ordner/start.log" 2>&1; then
    gelungen "started by \"$befehl\" in the root, the settings dialog and the main window" \
        "appear ($(sed -n 's/^windows after //p' "$ordner/start.log"), $(grep '^program:' "$ordner/start.log"))"
else
    misslungen "the program starts in the root and shows its windows" "$(tail -n5 "$ordner/start.log")"
fi
if convert "xwd:$wurzel/tmp/bildschirm.xwd" "$ordner/bildschirm.png" 2>/dev/null; then
    farben=$(identify -format '%k' "$ordner/bildschirm.png")
    if [ "$farben" -gt 1000 ]; then
        gelungen "screenshot build/sauber/bildschirm.png ($farben colours)"
    else
        misslungen "the screenshot shows the painted board" "$farben colours"
    fi
else
    misslungen "the screenshot is taken"
fi
echo "# $((SECONDS - beginn)) s in all; the root: $(du -sh --one-file-system "$wurzel" | cut -f1)"
aufraeumen
[ "${LINDENHOF_SAUBER_BEHALTEN:-0}" = 1 ] || rm -rf --one-file-system "$wurzel"
ende
