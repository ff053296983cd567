# shellcheck shell=bash
# The cases of the end-to-end run around the game: no audio server, a doubled scale,
# the installed copy and the Debian package. Sourced by scripts/test-40-x11.sh after
# faelle.sh.

fall_ohne_ton() {
    echo "# build/lindenhof without an audio server"
    starte_spiel "$arbeit/ohne-ton" "unix:$arbeit/kein-server" "$build/lindenhof"
    if beginne_turnier 1; then
        ton_an_pruefen menue-ohne-ton greyed
        setze_und_warte 4 ohne-ton-zug
    fi
    stoppe "$spiel"
}

fall_doppelte_dichte() {
    echo "# build/lindenhof with QT_SCALE_FACTOR=2"
    zusatz=(QT_SCALE_FACTOR=2)
    starte_spiel "$arbeit/dichte" "unix:$arbeit/kein-server" "$build/lindenhof"
    zusatz=()
    if beginne_turnier 2; then
        if [ "$fensterbreite" = 880 ]; then
            gelungen "the window is 880 px wide, the client area 880 x 1080"
        else
            misslungen "the window is 880 px wide" "$fensterbreite px"
        fi
        setze_und_warte 4 dichte-zug
        # A horizontal line (points 2-3) and a vertical one (points 16-22), between stones.
        pruefe "the board's lines are full black with sharp edges at twice the resolution" \
            linien_scharf dichte-zug
    fi
    stoppe "$spiel"
}

linien_scharf() {
    linie_scharf "$1" 180 28 20 v && linie_scharf "$1" 140 245 24 h
}

# linie_scharf SHOT X Y LENGTH h|v: in a picture of the main window, a profile across a
# board line from board pixel (X, Y) on. Crisp: a run of full black (grey at most 30) at least three board pixels
# wide, and at most two pixels of blurred grey beside it. An enlarged bitmap shows a
# soft edge of two or more grey pixels on each side.
linie_scharf() {
    local werte
    werte=$(grauzeile "$1" $((brett_fx + $2 * skala)) $((brett_fy + $3 * skala)) \
        $(($4 * skala)) "$5")
    echo "    profile across the line: $werte" >&2
    awk -v s="$skala" '{
        hell = $1 < $NF ? $1 : $NF
        for (i = 1; i <= NF; i++) {
            if ($i <= 30) { lauf++; if (lauf > laengster) laengster = lauf } else lauf = 0
            if ($i > 30 && $i < hell - 25) grau++
        }
        exit !(laengster >= 3 * s && grau <= 2)
    }' <<<"$werte"
}

# hilfe_pruefen SHOT: Alt+H shows the help window with its contents (the dark red
# headings of the help text), not the box of a missing file.
hilfe_pruefen() {
    local X Y WIDTH HEIGHT SCREEN WINDOW rot
    tippe "$haupt" alt+h
    if ! warte_bis 5 hilfe_oder_fehler; then
        misslungen "Alt+H opens the help" "no window"
        return
    fi
    if fenster_da "$spiel" Fehler; then
        misslungen "Alt+H opens the help" "the box of a missing help file appears"
        tippe "$(fenster "$spiel" Fehler)" Return
        return
    fi
    eval "$(xdotool getwindowgeometry --shell "$(fenster "$spiel" "Lindenhof - Hilfe")")"
    foto "$1"
    rot=$(anteil "$1" "${WIDTH}x$HEIGHT+$X+$Y" "rgb(128,0,0)" 8)
    if awk -v r="$rot" 'BEGIN { exit !(r >= 0.002) }'; then
        gelungen "Alt+H shows \"Lindenhof - Hilfe\" with its contents ($rot of it heading red)"
    else
        misslungen "the help window shows the help text" "heading red share $rot"
    fi
}

hilfe_oder_fehler() {
    fenster_da "$spiel" "Lindenhof - Hilfe" || fenster_da "$spiel" Fehler
}

# Installed by cmake into a folder of its own, then started from an empty folder: it
# finds its sounds and help beside itself in ../share/lindenhof. Its window's WM_CLASS is
# the one the menu entry names (StartupWMClass), so a panel puts the window under the
# entry's icon.
fall_installiert() {
    echo "# cmake --install, the installed copy started elsewhere"
    local ziel=$arbeit/installiert marke
    if ! cmake --install "$build" --prefix "$ziel" >"$arbeit/install.log" 2>&1; then
        misslungen "cmake --install" "$(tail -n3 "$arbeit/install.log")"
        return
    fi
    installierte_dateien_pruefen "$ziel"
    if [ -e /usr/local/share/lindenhof ]; then
        echo "    note: /usr/local/share/lindenhof exists; the copy may find its files there too"
    fi
    starte_spiel "$arbeit/anderswo" "$puls_server" "$ziel/games/lindenhof"
    if beginne_turnier 1; then
        pruefe "the window's WM_CLASS names the menu entry's StartupWMClass" \
            wm_klasse_pruefen "$haupt" "$ziel/share/applications/de.lindenhof_spiel.Lindenhof.desktop"
        marke=$(ton_marke)
        setze_und_warte 4 installiert-zug
        pruefe_ton "$marke" "the installed copy, started in an empty folder,"
        hilfe_pruefen installiert-hilfe
    fi
    stoppe "$spiel"
}

installierte_dateien_pruefen() {
    local ziel=$1 f fehlt=() eintrag metainfo
    for f in games/lindenhof share/lindenhof/ton{1,2,3,4}.wav share/lindenhof/lindenhof.html \
        share/lindenhof/lindenhof_en.html share/lindenhof/lindenhof_en.qm \
        share/icons/hicolor/scalable/apps/lindenhof.svg share/man/man6/lindenhof.6.gz \
        share/doc/lindenhof/changelog.gz share/doc/lindenhof/copyright; do
        [ -f "$ziel/$f" ] || fehlt+=("$f")
    done
    for groesse in $SYMBOLGROESSEN; do
        f=share/icons/hicolor/${groesse}x${groesse}/apps/lindenhof.png
        [ -f "$ziel/$f" ] || fehlt+=("$f")
    done
    eintrag=$(find "$ziel/share/applications" -name '*.desktop' 2>/dev/null | head -n1)
    metainfo=$(find "$ziel/share/metainfo" -name '*.metainfo.xml' 2>/dev/null | head -n1)
    [ -n "$eintrag" ] || fehlt+=("share/applications/*.desktop")
    [ -n "$metainfo" ] || fehlt+=("share/metainfo/*.metainfo.xml")
    if [ ${#fehlt[@]} = 0 ]; then
        gelungen "cmake --install puts the program, 4 sounds, both helps, the English translation, 10 icons, manual page," \
            "changelog, copyright, $(basename "$eintrag") and $(basename "$metainfo")"
    else
        misslungen "cmake --install puts every file in place" "missing: ${fehlt[*]}"
    fi
    [ -n "$eintrag" ] && pruefe "desktop-file-validate accepts the desktop entry" \
        desktop-file-validate "$eintrag"
    [ -n "$eintrag" ] && pruefe "the desktop entry: Exec=lindenhof, Icon=lindenhof, Game;BoardGame" \
        eintrag_pruefen "$eintrag"
    [ -n "$metainfo" ] && pruefe "appstreamcli validate --pedantic --no-net accepts the metainfo" \
        metainfo_pruefen "$metainfo"
    pruefe "each PNG icon is as large as its folder says ($SYMBOLGROESSEN)" symbole_pruefen "$ziel"
    [ -f "$ziel/share/man/man6/lindenhof.6.gz" ] &&
        pruefe "man renders lindenhof(6) without complaint" \
            man_pruefen "$ziel/share/man/man6/lindenhof.6.gz"
}

SYMBOLGROESSEN="16 22 24 32 48 64 128 256 512"

symbole_pruefen() {
    local groesse f falsch=()
    for groesse in $SYMBOLGROESSEN; do
        f=$1/share/icons/hicolor/${groesse}x${groesse}/apps/lindenhof.png
        [ "$(identify -format '%wx%h' "$f" 2>/dev/null)" = "${groesse}x${groesse}" ] || falsch+=("$f")
    done
    [ ${#falsch[@]} = 0 ] || echo "    wrong size or missing: ${falsch[*]}" >&2
    [ ${#falsch[@]} = 0 ]
}

# The validator's only pedantic remark may be the upper-case letter of the component
# id, which is the desktop file's name and stays.
metainfo_pruefen() {
    local aus rest
    aus=$(appstreamcli validate --pedantic --no-net "$1" 2>&1) || {
        echo "$aus" >&2
        return 1
    }
    rest=$(grep -E '^[EWIP]: ' <<<"$aus" | grep -v 'cid-contains-uppercase-letter')
    [ -z "$rest" ] || echo "$rest" >&2
    [ -z "$rest" ] && grep -q '<url type="help">' "$1" &&
        grep -q '<control>keyboard</control>' "$1" && grep -q '<content_rating type="oars' "$1"
}

man_pruefen() {
    local warnungen
    warnungen=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$1" 2>&1 >/dev/null)
    [ -z "$warnungen" ] || echo "$warnungen" >&2
    [ -z "$warnungen" ] && LC_ALL=C.UTF-8 man -l "$1" 2>/dev/null | grep -q 'Mühle'
}

# wm_klasse_pruefen WINDOW DESKTOP_FILE: WM_CLASS holds the entry's StartupWMClass.
wm_klasse_pruefen() {
    local klasse soll
    soll=$(sed -n 's/^StartupWMClass=//p' "$2")
    klasse=$(xprop -id "$1" WM_CLASS 2>&1)
    echo "    $klasse" >&2
    [ -n "$soll" ] && [[ $klasse =~ ^WM_CLASS\(STRING\)\ =\ \"$soll\", ]]
}

eintrag_pruefen() {
    grep -qx 'Exec=lindenhof' "$1" && grep -qx 'Icon=lindenhof' "$1" &&
        grep -q '^Categories=.*Game;.*BoardGame;' "$1" && grep -qx 'StartupWMClass=lindenhof' "$1"
}

# still COMMAND...: its output only when it fails.
still() {
    local aus
    aus=$("$@" 2>&1) || {
        echo "$aus" >&2
        return 1
    }
}

fall_paket() {
    echo "# the Debian package"
    if ! paket=$(bash "$wurzel/scripts/paket.sh" 2>"$arbeit/paket.err"); then
        misslungen "scripts/paket.sh builds the package" "$(tail -n5 "$arbeit/paket.err")"
        paket=""
        return
    fi
    gelungen "scripts/paket.sh builds $(basename "$paket")"
    local depends lib fehlt=() inhalt ausserhalb f
    depends=$(dpkg-deb -f "$paket" Depends)
    for lib in libqt6core6 libqt6gui6 libqt6widgets6 libpulse0 qt6-qpa-plugins; do
        [[ ", $depends," =~ ,\ ${lib}[\ ,] ]] || fehlt+=("$lib")
    done
    pruefe "Depends names the Qt 6 runtime: $depends" test ${#fehlt[@]} = 0
    pruefe "Package lindenhof, Section games" \
        test "$(dpkg-deb -f "$paket" Package Section | tr '\n' ' ')" = "Package: lindenhof Section: games "
    inhalt=$(dpkg-deb -c "$paket" | awk '{ print $6 }')
    ausserhalb=$(grep -v '^\./usr/' <<<"$inhalt" | grep -vx '\./')
    pruefe "every file of the package lies under /usr" test -z "$ausserhalb"
    pruefe "Maintainer: $(dpkg-deb -f "$paket" Maintainer)" \
        grep -Eq '^[^<@]+ <[^@<>]+@[^@<>.]+\.[^@<>]+>$' <<<"$(dpkg-deb -f "$paket" Maintainer)"
    pruefe "Recommends: $(dpkg-deb -f "$paket" Recommends)" empfiehlt_wayland_und_xdg "$paket"
    fehlt=()
    for f in games/lindenhof share/lindenhof/ton1.wav share/lindenhof/ton4.wav \
        share/lindenhof/lindenhof.html share/lindenhof/lindenhof_en.html share/lindenhof/lindenhof_en.qm \
        share/applications/de.lindenhof_spiel.Lindenhof.desktop \
        share/metainfo/de.lindenhof_spiel.Lindenhof.metainfo.xml \
        share/icons/hicolor/256x256/apps/lindenhof.png share/man/man6/lindenhof.6.gz \
        share/doc/lindenhof/copyright share/doc/lindenhof/changelog.gz; do
        grep -qx "\./usr/$f" <<<"$inhalt" || fehlt+=("$f")
    done
    pruefe "the package holds /usr/games/lindenhof, sounds, both helps, the English translation, menu entry, metainfo, icon, manual page, changelog, copyright" \
        test ${#fehlt[@]} = 0
    mkdir -p "$arbeit/paketinhalt"
    dpkg-deb -x "$paket" "$arbeit/paketinhalt"
    pruefe "the packaged program is stripped ($(du -h "$arbeit/paketinhalt/usr/games/lindenhof" | cut -f1))" \
        ohne_symbole "$arbeit/paketinhalt/usr/games/lindenhof"
    pruefe "lintian --pedantic finds no error and no warning" lintian_pruefen "$paket"
}

empfiehlt_wayland_und_xdg() {
    local r
    r=$(dpkg-deb -f "$1" Recommends)
    [[ ", $r," =~ ,\ qt6-wayland[\ ,] ]] && [[ ", $r," =~ ,\ xdg-utils[\ ,] ]]
}

# Errors and warnings fail, and so do the remarks of lesser levels that Debian's
# policy makes a duty of a game package (hardening, a manual page). What is left are
# remarks that do not apply: German words that lintian takes for English typos, the
# help beside the sounds where the program reads it.
lintian_pruefen() {
    local aus schlecht status
    aus=$(lintian --pedantic -I -E "$1" 2>&1)
    status=$?
    echo "$aus" >"$arbeit/lintian.log"
    schlecht=$(grep -E '^(E|W): |hardening-|no-manual-page|description-line-too-long' <<<"$aus")
    [ -z "$schlecht" ] || echo "$schlecht" >&2
    # 2 when it found errors (shown above), 1 when lintian itself failed.
    [ "$status" != 1 ] || echo "lintian failed: $(tail -n3 <<<"$aus")" >&2
    [ -z "$schlecht" ] && [ "$status" = 0 ]
}

ohne_symbole() {
    ! readelf -S "$1" | grep -q '\.debug_info\|\.symtab'
}

# On this machine only: the package installed with apt-get, started by the command of
# its menu entry, then removed again (unless it was installed before).
fall_paket_installiert() {
    echo "# the package installed on this machine"
    if [ -z "${paket:-}" ]; then
        misslungen "the package installs" "no package was built"
        return
    fi
    local sudo=() vorher=0 eintrag befehl befehl_woerter marke
    [ "$(id -u)" = 0 ] || sudo=(sudo)
    dpkg-query -W -f='${Status}' lindenhof 2>/dev/null | grep -q "install ok installed" && vorher=1
    if ! "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$paket" \
        >"$arbeit/apt.log" 2>&1; then
        misslungen "apt-get install $(basename "$paket")" "$(tail -n3 "$arbeit/apt.log")"
        return
    fi
    gelungen "apt-get install $(basename "$paket")"
    eintrag=/usr/share/applications/de.lindenhof_spiel.Lindenhof.desktop
    befehl=$(sed -n 's/^Exec=//p' "$eintrag" | head -n1)
    read -r -a befehl_woerter <<<"${befehl//%[a-zA-Z]/}"
    # A desktop session's PATH holds the games' folders (Debian's /etc/profile).
    starte_spiel "$arbeit/menue" "$puls_server" PATH="/usr/local/games:/usr/games:$PATH" \
        "${befehl_woerter[@]}"
    if beginne_turnier 1; then
        gelungen "the menu entry's command \"$befehl\" starts $(readlink "/proc/$spiel/exe")"
        marke=$(ton_marke)
        setze_und_warte 4 paket-zug
        pruefe_ton "$marke" "the packaged program"
        hilfe_pruefen paket-hilfe
    fi
    stoppe "$spiel"
    if [ "$vorher" = 0 ]; then
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq lindenhof \
            >>"$arbeit/apt.log" 2>&1
        pruefe "apt-get remove lindenhof" test ! -e /usr/games/lindenhof
    fi
}
