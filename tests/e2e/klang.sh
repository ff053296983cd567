# shellcheck shell=bash
# The sounds in the end-to-end run, measured on the recording of the null sink: each
# of the four files played alone through the game's sound path (lindenhof_klangprobe)
# must be heard as long as the file itself, two sounds in quick succession both whole,
# sequences of five sounds each whole and on time (with paplay as the control), and
# the six stones of a short game against the computer heard as six whole sounds;
# once the sounds are over the program holds no audio stream open. The sequences and
# both games are heard a second time on a sink that plays late (see spaet). Sourced by
# scripts/test-40-x11.sh after faelle.sh.

# Below this amplitude (of full scale 1.0) a sample counts as silence; gaps shorter
# than LUECKE seconds belong to the sound around them.
SCHWELLE=0.01
LUECKE=0.03

# laute: the sounds of the 16-bit stereo recording on stdin, a line "START LENGTH" each.
laute() {
    sox -t raw -r 44100 -e signed -b 16 -c 2 - -t dat -c 1 - |
        awk -v schwelle="$SCHWELLE" -v luecke="$LUECKE" -f "$E2E_ORDNER/laute.awk"
}

# The sink the checks play on (empty: the server's default, the null sink of
# starte_puls), the recording they read, and how long that recording takes to hold
# what the sink has played. spaet changes all three.
senke=
mitschnitt=
nachlauf=0.5

# klang_marke: how far the recording has come, in whole frames of 4 bytes.
klang_marke() {
    local n
    n=$(stat -c %s "${mitschnitt:-$arbeit/mitschnitt.raw}" 2>/dev/null || echo 0)
    echo $((n / 4 * 4))
}

# laute_seit MARK: the sounds of the recording since MARK (see klang_marke).
laute_seit() {
    local ende
    ende=$(klang_marke)
    tail -c +$(($1 + 1)) "${mitschnitt:-$arbeit/mitschnitt.raw}" | head -c $((ende - $1)) | laute
}

# mit_klang COMMAND...: COMMAND on our sound server, playing on $senke.
mit_klang() {
    env -u DISPLAY PULSE_SERVER="$puls_server" ${senke:+PULSE_SINK="$senke"} "$@"
}

# spaet COMMAND...: COMMAND heard on a second null sink, "spaet", recorded the way
# parecord records by default. Unlike the 20 ms recording of the main sink, which keeps
# its sink's latency low for the whole run, this lets the sink render up to two seconds
# ahead of the recording, as outputs do whose latency their clients set (virtual sinks
# for recording or streaming, network sinks, some Bluetooth and PipeWire set-ups): a
# sound that a player leaves to that latency is lost or lands on another. Such a
# recording arrives seconds late and in large pieces, so a mark is taken only when the
# sounds before it are in the file.
spaet() {
    if ! spaete_senke_da && ! starte_spaete_senke; then
        misslungen "a second null sink that plays late" "$(tail -n3 "$arbeit/parecord-spaet.log")"
        return
    fi
    local senke=spaet mitschnitt=$arbeit/mitschnitt-spaet.raw nachlauf=5
    local zusatz=("${zusatz[@]}" PULSE_SINK=spaet)
    sleep "$nachlauf"
    "$@"
}

starte_spaete_senke() {
    PULSE_SERVER=$puls_server pactl load-module module-null-sink sink_name=spaet >/dev/null ||
        return 1
    starte "$arbeit/parecord-spaet.log" env PULSE_SERVER="$puls_server" parecord \
        --device=spaet.monitor --raw --format=s16le --rate=44100 --channels=2 \
        "$arbeit/mitschnitt-spaet.raw"
    warte_bis 10 spaete_senke_da
}

# spaete_senke_da: the sink "spaet" exists, is recorded and runs at least a second late.
spaete_senke_da() {
    [ -s "$arbeit/mitschnitt-spaet.raw" ] || return 1
    PULSE_SERVER=$puls_server pactl list sinks 2>/dev/null | awk '
        $1 == "Name:" { name = $2 }
        name == "spaet" && $1 == "Latency:" && $5 >= 1000000 { spaet = 1 }
        END { exit !spaet }'
}

# datei_dauer FILE: the length of the sound in a wave file, measured as on the recording.
datei_dauer() {
    sox "$1" -t dat -c 1 - | awk -v schwelle="$SCHWELLE" -v luecke="$LUECKE" \
        -f "$E2E_ORDNER/laute.awk" | awk '{ print $2; exit }'
}

# offene_stroeme: the playback streams on our PulseAudio server.
offene_stroeme() {
    PULSE_SERVER=$puls_server pactl list short sink-inputs 2>/dev/null | wc -l
}

keine_stroeme() {
    [ "$(offene_stroeme)" = 0 ]
}

# Lets the recording catch up with what the sink has played.
mitschnitt_nachholen() {
    sleep "$nachlauf"
}

# klangprobe MS_OR_FILE...: the probe with its arguments; false when it failed. Its
# report lands in $probe_text.
klangprobe() {
    probe_text=$(mit_klang HOME="$arbeit/home" XDG_RUNTIME_DIR="$arbeit/laufzeit" \
        timeout 20 "$probe" "$@" 2>&1)
}

# pruefe_dauer NAME EXPECTED MARK: exactly one sound since MARK, its length within
# 30 ms of EXPECTED seconds.
pruefe_dauer() {
    local name=$1 soll=$2 laute_text anzahl dauer
    laute_text=$(laute_seit "$3")
    anzahl=$(grep -c . <<<"$laute_text")
    dauer=$(awk '{ print $2; exit }' <<<"$laute_text")
    if [ "$anzahl" = 1 ] && awk -v d="$dauer" -v s="$soll" \
        'BEGIN { x = d - s; if (x < 0) x = -x; exit !(x <= 0.030) }'; then
        gelungen "$name is heard whole: $dauer s of $soll s"
    else
        misslungen "$name is heard whole ($soll s, within 30 ms)" \
            "$anzahl sound(s) heard: $(tr '\n' ' ' <<<"$laute_text")"
    fi
}

fall_klaenge() {
    echo "# the four sounds through the game's sound path"
    probe=$build/tools/klangprobe/lindenhof_klangprobe
    if [ ! -x "$probe" ]; then
        misslungen "lindenhof_klangprobe built" "not in $build/tools/klangprobe"
        return
    fi
    local i datei marke soll eins
    for i in 1 2 3 4; do
        datei=$build/ton$i.wav
        soll=$(datei_dauer "$datei")
        marke=$(klang_marke)
        if ! klangprobe "$datei"; then
            misslungen "ton$i.wav plays and its stream closes again" "$probe_text"
            continue
        fi
        mitschnitt_nachholen
        pruefe_dauer "ton$i.wav" "$soll" "$marke"
        pruefe "after ton$i.wav no audio stream stays open ($probe_text)" keine_stroeme
    done
    # Two sounds that overlap are mixed: a placing sound 100 ms into the removal neither
    # stops the removal nor is it stopped, so the removal is heard to its end (the
    # placing sound ends inside it however far the stream had read ahead).
    eins=$(datei_dauer "$build/ton1.wav")
    marke=$(klang_marke)
    if klangprobe "$build/ton2.wav" 100 "$build/ton1.wav"; then
        mitschnitt_nachholen
        pruefe_dauer "ton2.wav with ton1.wav mixed in 100 ms later" \
            "$(datei_dauer "$build/ton2.wav")" "$marke"
    else
        misslungen "ton2.wav and ton1.wav in quick succession play" "$probe_text"
    fi
    # Two placing sounds a little apart: two whole sounds.
    marke=$(klang_marke)
    if klangprobe "$build/ton1.wav" 200 "$build/ton1.wav"; then
        mitschnitt_nachholen
        pruefe "ton1.wav twice 200 ms apart is heard as two whole sounds" \
            zwei_ganze "$marke" "$eins"
    else
        misslungen "ton1.wav twice in quick succession plays" "$probe_text"
    fi
    fall_folgen
}

zwei_ganze() {
    local laute_text
    laute_text=$(laute_seit "$1")
    echo "    heard (start, length): $(tr '\n' ' ' <<<"$laute_text")" >&2
    awk -v s="$2" '{ x = $2 - s; if (x < 0) x = -x; if (x <= 0.030) ganz++ } END { exit !(NR == 2 && ganz == 2) }' \
        <<<"$laute_text"
}

# The 24 mills of the board, three points each.
MUEHLEN=("1 2 3" "4 5 6" "9 10 11" "7 13 19" "12 18 25" "11 17 24" "14 20 26" "8 15 21"
    "9 16 22" "22 23 24" "27 28 29" "30 31 32" "1 4 10" "2 5 11" "3 6 12" "7 12 17"
    "13 18 24" "4 8 14" "9 15 20" "16 21 26" "22 28 31" "21 27 30" "23 29 32" "19 25 29")

# naechstes_feld: where player 1 places next in $brett: the empty third point of a mill
# in which the computer has two stones, else the first empty point of a set that shares
# no mill with point 4 or with each other, so that neither side closes a mill.
naechstes_feld() {
    local m a b c p
    for m in "${MUEHLEN[@]}"; do
        read -r a b c <<<"$m"
        local s="${brett:a-1:1}${brett:b-1:1}${brett:c-1:1}"
        case $s in
            22.) echo "$c"; return ;;
            2.2) echo "$b"; return ;;
            .22) echo "$a"; return ;;
        esac
    done
    for p in 32 26 19 3; do
        if [ "${brett:p-1:1}" = . ]; then
            echo "$p"
            return
        fi
    done
}

weisse_steine() {
    lies_brett "$1"
    [ "$(zaehle "$brett" 2)" -ge "$2" ]
}

# ausklang: waits until the last sound has been heard and the recording holds it.
ausklang() {
    sleep "$(awk -v n="$nachlauf" 'BEGIN { print n + 1 }')"
}

# The games on the late sink lose one sound now and then (one of six stones, one of
# thirteen actions, in some runs). The sink does that to every player: a stream that
# joins it less than about 300 ms after another began, or about two seconds after
# (when the one before has been played out), is often not heard, through paplay as
# through the game's path (three sounds 150, 250, 2000 or 2100 ms apart: mostly one
# heard, either way; 350 to 1900 and 2500 ms apart: all three). Whether a game's
# sounds fall into those windows depends on its pace, so these two run on request,
# LINDENHOF_E2E_SPAETE_SPIELE=1; the sequences on that sink run in every run.
spaetes_spiel() {
    if [ "${LINDENHOF_E2E_SPAETE_SPIELE:-0}" = 1 ]; then
        spaet "$@"
    else
        echo "# $1 on the late sink: not run (LINDENHOF_E2E_SPAETE_SPIELE=1 runs it)"
    fi
}

fall_sechs_steine() {
    sechs_steine
    spaetes_spiel sechs_steine
}

# Three stones of the person and three of the computer, each placed as soon as the
# stone before has landed, each stone's sound heard whole and apart from the others.
sechs_steine() {
    echo "# six placing sounds in a game against the computer${senke:+ (sink $senke)}"
    local marke n p laute_text anzahl kurz dauer_ton1
    starte_spiel "$arbeit/sechs" "$puls_server" "$build/lindenhof"
    if beginne_turnier 1; then
        marke=$(klang_marke)
        brett=$LEER
        for n in 1 2 3; do
            p=$( ((n == 1)) && echo 4 || naechstes_feld)
            klicke_feld "$p"
            if ! warte_bis 6 weisse_steine "sechs-$n" "$n" || ! brett_stabil "sechs-$n"; then
                misslungen "stone $n of player 1 on point $p is answered by the computer" \
                    "board $brett"
                break
            fi
        done
        echo "    board after three stones each: $brett"
        ausklang
        laute_text=$(laute_seit "$marke")
        anzahl=$(grep -c . <<<"$laute_text")
        kurz=$(awk '$2 < 0.08' <<<"$laute_text" | grep -c .)
        dauer_ton1=$(datei_dauer "$build/ton1.wav")
        if [ "$anzahl" = 6 ] && [ "$kurz" = 0 ]; then
            gelungen "the six placing sounds: $anzahl heard apart, each at least 0.08 s" \
                "(ton1.wav $dauer_ton1 s): $(awk '{ printf "%s ", $2 }' <<<"$laute_text")"
        else
            misslungen "all six placing sounds heard apart, each at least 0.08 s" \
                "$anzahl heard, $kurz shorter; start and length: $(tr '\n' ' ' <<<"$laute_text")"
        fi
        pruefe "a second after the last sound the game holds no audio stream open" keine_stroeme
    fi
    stoppe "$spiel"
}

# Five sounds in a row at each of three spacings, through the game's sound path and,
# as the control in the same recording, through paplay: every sound heard whole, and
# those of the game's path each within 60 ms of its time (its request's distance from
# the first request, laid on the first sound heard; the 20 ms goal is reported). The
# shortest spacing once more while two busy loops load both cores. On the sink that
# plays late the spacings at which paplay is heard whole there: at 250 ms even its
# sounds come out cut.
fall_folgen() {
    folgen 250 400 700 "250 last"
    spaet folgen 400 700
}

# folgen SPACING...: the sequences at these spacings in ms ("MS last": cores busy).
folgen() {
    echo "# sequences of five sounds${senke:+ (sink $senke)}"
    probe=$build/tools/klangprobe/lindenhof_klangprobe
    local ms last
    for ms in "$@"; do
        read -r ms last <<<"$ms"
        folge_pruefen "$ms" "$last"
        paplay_folge_pruefen "$ms" "$last"
    done
}

# belaste: two busy loops, their PIDs in $last_pids.
belaste() {
    local i
    last_pids=()
    for i in 1 2; do
        starte /dev/null sh -c 'while :; do :; done'
        last_pids+=("$pid")
    done
}

entlaste() {
    local p
    for p in "${last_pids[@]}"; do stoppe "$p"; done
}

# folge_pruefen MS [last]
folge_pruefen() {
    local ms=$1 wie=${2:+, both cores busy} marke eins laute_text zeiten bericht
    local args=("$build/ton1.wav") i
    for i in 2 3 4 5; do args+=("$ms" "$build/ton1.wav"); done
    eins=$(datei_dauer "$build/ton1.wav")
    marke=$(klang_marke)
    [ -n "${2:-}" ] && belaste
    klangprobe "${args[@]}"
    local gelaufen=$?
    [ -n "${2:-}" ] && entlaste
    if [ "$gelaufen" != 0 ]; then
        misslungen "five sounds $ms ms apart$wie play" "$probe_text"
        return
    fi
    mitschnitt_nachholen
    laute_text=$(laute_seit "$marke")
    zeiten=$(awk '/^sound [0-9]+ requested at/ { printf "%s ", $NF }' <<<"$probe_text")
    if bericht=$(awk -v s="$eins" -v zeiten="$zeiten" -f "$E2E_ORDNER/folge.awk" <<<"$laute_text"); then
        gelungen "five sounds $ms ms apart$wie through the game: $bericht"
    else
        misslungen "five sounds $ms ms apart$wie through the game, each whole and within 60 ms of its time" \
            "$bericht; heard (start, length): $(tr '\n' ' ' <<<"$laute_text")"
    fi
}

# paplay_folge_pruefen MS [last]: the control. Only the count is checked: starting a
# process each time is not that punctual.
paplay_folge_pruefen() {
    local ms=$1 wie=${2:+, both cores busy} marke eins laute_text i ganz pids=()
    eins=$(datei_dauer "$build/ton1.wav")
    marke=$(klang_marke)
    [ -n "${2:-}" ] && belaste
    for i in 1 2 3 4 5; do
        mit_klang paplay "$build/ton1.wav" &
        pids+=($!)
        [ "$i" -lt 5 ] && sleep "$(awk -v m="$ms" 'BEGIN { print m / 1000 }')"
    done
    wait "${pids[@]}"
    [ -n "${2:-}" ] && entlaste
    mitschnitt_nachholen
    laute_text=$(laute_seit "$marke")
    ganz=$(awk -v s="$eins" '{ x = $2 - s; if (x < 0) x = -x; if (x <= 0.030) n++ } END { print n + 0 }' \
        <<<"$laute_text")
    if [ "$ganz" = 5 ] && [ "$(grep -c . <<<"$laute_text")" = 5 ]; then
        gelungen "control: five paplay sounds $ms ms apart$wie heard whole"
    else
        misslungen "control: five paplay sounds $ms ms apart$wie heard whole" \
            "heard (start, length): $(tr '\n' ' ' <<<"$laute_text")"
    fi
}

# A whole game of two people, loaded from a record with two stones in stock each and
# three on the board: both sides place, move, jump, close mills and take stones until
# player 1 wins. Player 1 clicks and drags, player 2 walks the cursor with the arrow
# keys (the way read from the program's cursor table) and presses Space. Each action
# must show on the board and be heard: the placing and moving sound (ton1.wav) or the
# removal sound (ton2.wav), each whole and in the order of the actions. The last
# removal ends the game: its sound and the winner's (ton4.wav) start together and are
# mixed, heard as one sound as long as the longer. paplay plays the same files in the
# same recording as the control.
GANZ_DUNKEL="7 17 25"
GANZ_WEISS="3 11 26"
GANZ_AKTIONEN=("1 setzt 12" "1 nimmt 3" "2 setzt 32" "1 setzt 18" "1 nimmt 11" "2 setzt 31"
    "1 zieht 7 13" "2 springt 26 30" "2 nimmt 13" "1 zieht 12 6" "2 springt 32 29"
    "1 zieht 6 12" "1 nimmt 29")

# ziehe_feld FROM TO: player 1 drags the stone from FROM to TO.
ziehe_feld() {
    local x y x2 y2
    read -r x y <<<"$(mitte "$1")"
    read -r x2 y2 <<<"$(mitte "$2")"
    xdotool mousemove "$x" "$y" mousedown 1 sleep 0.1 mousemove $(((x + x2) / 2)) \
        $(((y + y2) / 2)) sleep 0.1 mousemove "$x2" "$y2" sleep 0.1 mouseup 1
}

# cursor_zu P: player 2's cursor from $cursor to P, then Space.
cursor_zu() {
    local tasten
    tasten=$(python3 "$E2E_ORDNER/tastenweg.py" "$wurzel/src/rules/tabellen.h" "$cursor" "$1")
    # shellcheck disable=SC2086  # one word per key
    tippe "$haupt" $tasten space
    cursor=$1
}

# setze_punkt TEXT P V: TEXT with point P set to V.
setze_punkt() {
    echo "${1:0:$2-1}$3${1:$2}"
}

# sound_folge_pruefen MARK EXPECTED...: the sounds since MARK are the files given, in
# that order, each within 30 ms of the file's own length; "A+B" stands for two files
# that start together, heard as long as the longer.
sound_folge_pruefen() {
    local marke=$1 laute_text datei teil soll i=0 ok=1 laengen=()
    shift
    laute_text=$(laute_seit "$marke")
    mapfile -t laengen < <(awk '{ print $2 }' <<<"$laute_text")
    if [ ${#laengen[@]} != $# ]; then ok=0; fi
    for datei in "$@"; do
        soll=$(for teil in ${datei//+/ }; do datei_dauer "$build/$teil"; done | sort -g | tail -n1)
        awk -v d="${laengen[i]:-0}" -v s="$soll" \
            'BEGIN { x = d - s; if (x < 0) x = -x; exit !(x <= 0.030) }' || ok=0
        i=$((i + 1))
    done
    echo "    heard (start, length): $(tr '\n' ' ' <<<"$laute_text")" >&2
    [ "$ok" = 1 ]
}

fall_ganzes_spiel() {
    ganzes_spiel
    spaetes_spiel ganzes_spiel
}

ganzes_spiel() {
    echo "# the sounds of a whole game of two people${senke:+ (sink $senke)}"
    local punkte marke aktion wer was von nach erwartet toene=() kontrolle teil spieler=()
    starte_spiel "$arbeit/ganz" "$puls_server" "$build/lindenhof"
    beginne_turnier 1 || { stoppe "$spiel"; return; }
    punkte=$(brett_aus "$GANZ_DUNKEL" "$GANZ_WEISS")
    schreibe_turnier "$arbeit/ganz.sav" "${punkte//./0}" 190=2 191=2 192=5 193=5 194=1 195=1 \
        196=1 NAME1=Anna NAME2=Bert 221=1 222=1 223=1
    if ! lade_datei "$arbeit/ganz.sav" || ! warte_bis 3 brett_ist ganz-geladen "$punkte"; then
        misslungen "the record of the whole game loads" "board $brett"
        stoppe "$spiel"
        return
    fi
    erwartet=$punkte
    cursor=1
    sleep 0.5
    marke=$(klang_marke)
    for aktion in "${GANZ_AKTIONEN[@]}"; do
        read -r wer was von nach <<<"$aktion"
        case $wer-$was in
            1-setzt) klicke_feld "$von" ;;
            1-nimmt) klicke_feld "$von" ;;
            1-zieht) ziehe_feld "$von" "$nach" ;;
            2-setzt | 2-nimmt) cursor_zu "$von" ;;
            2-springt) cursor_zu "$von" && cursor_zu "$nach" ;;
        esac
        case $was in
            setzt) erwartet=$(setze_punkt "$erwartet" "$von" "$wer") toene+=(ton1.wav) ;;
            nimmt) erwartet=$(setze_punkt "$erwartet" "$von" .) toene+=(ton2.wav) ;;
            *)
                erwartet=$(setze_punkt "$(setze_punkt "$erwartet" "$von" .)" "$nach" "$wer")
                toene+=(ton1.wav)
                ;;
        esac
        # The last action ends the game: the winner dialog then covers the board.
        [ "${#toene[@]}" = "${#GANZ_AKTIONEN[@]}" ] && break
        if ! warte_bis 3 brett_ist "ganz-${#toene[@]}" "$erwartet"; then
            misslungen "whole game: \"$aktion\" shows on the board" \
                "expected $erwartet, board $brett"
            stoppe "$spiel"
            return
        fi
        sleep 0.3
    done
    toene[-1]=ton2.wav+ton4.wav
    if warte_bis 5 fenster_da "$spiel" "Siegerehrung"; then
        gelungen "whole game: all ${#GANZ_AKTIONEN[@]} actions of both players show," \
            "and player 1 wins"
    else
        misslungen "whole game: player 1 wins after the last removal"
    fi
    ausklang
    pruefe "whole game: each action's sound and the winner's sound heard whole, in order (${toene[*]})" \
        sound_folge_pruefen "$marke" "${toene[@]}"
    stoppe "$spiel"
    # The control: the same files through paplay, as far apart, in the same recording.
    # Files that start together are mixed by sox first and played as one: two paplay
    # processes start up to 150 ms apart on a busy machine, and two streams that join
    # a late sink at the same moment lose the start of one (as the game's would, had it
    # not started them on one stream).
    marke=$(klang_marke)
    for kontrolle in "${toene[@]}"; do
        if [[ $kontrolle == *+* ]]; then
            local gemischt=()
            for teil in ${kontrolle//+/ }; do gemischt+=(-v 1 "$build/$teil"); done
            sox -V1 -m "${gemischt[@]}" "$arbeit/zusammen.wav"
            mit_klang paplay "$arbeit/zusammen.wav" &
        else
            mit_klang paplay "$build/$kontrolle" &
        fi
        spieler+=($!)
        sleep 0.8
    done
    wait "${spieler[@]}"
    ausklang
    pruefe "control: paplay's ${#toene[@]} sounds of the game heard whole, in order" \
        sound_folge_pruefen "$marke" "${toene[@]}"
}
