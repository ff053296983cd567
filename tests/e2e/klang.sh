# shellcheck shell=bash
# The sounds in the end-to-end run, measured on the recording of the null sink: each
# of the four files played alone through the game's sound path (lindenhof_klangprobe)
# must be heard as long as the file itself, two sounds in quick succession both whole,
# sequences of five sounds each whole and on time (with paplay as the control), and
# the six stones of a short game against the computer heard as six whole sounds;
# once the sounds are over the program holds no audio stream open. Sourced by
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

# laute_seit MARK: the sounds of the recording since MARK (see ton_marke).
laute_seit() {
    local ende
    ende=$(ton_marke)
    tail -c +$(($1 + 1)) "$arbeit/mitschnitt.raw" | head -c $((ende - $1)) | laute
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
    sleep 0.5
}

# klangprobe MS_OR_FILE...: the probe with its arguments; false when it failed. Its
# report lands in $probe_text.
klangprobe() {
    probe_text=$(env -u DISPLAY PULSE_SERVER="$puls_server" HOME="$arbeit/home" \
        XDG_RUNTIME_DIR="$arbeit/laufzeit" timeout 20 "$probe" "$@" 2>&1)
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
        marke=$(ton_marke)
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
    marke=$(ton_marke)
    if klangprobe "$build/ton2.wav" 100 "$build/ton1.wav"; then
        mitschnitt_nachholen
        pruefe_dauer "ton2.wav with ton1.wav mixed in 100 ms later" \
            "$(datei_dauer "$build/ton2.wav")" "$marke"
    else
        misslungen "ton2.wav and ton1.wav in quick succession play" "$probe_text"
    fi
    # Two placing sounds a little apart: two whole sounds.
    marke=$(ton_marke)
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

# Three stones of the person and three of the computer, each stone's sound heard whole
# and apart from the others.
fall_sechs_steine() {
    echo "# six placing sounds in a game against the computer"
    local marke n p laute_text anzahl kurz dauer_ton1
    starte_spiel "$arbeit/sechs" "$puls_server" "$build/lindenhof"
    if beginne_turnier 1; then
        marke=$(ton_marke)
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
        sleep 1.5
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
# the first request, laid on the first sound heard; the 20 ms goal is reported). The shortest spacing once more
# while two busy loops load both cores.
fall_folgen() {
    echo "# sequences of five sounds"
    probe=$build/tools/klangprobe/lindenhof_klangprobe
    local ms last
    for ms in 250 400 700 "250 last"; do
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
    marke=$(ton_marke)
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
    marke=$(ton_marke)
    [ -n "${2:-}" ] && belaste
    for i in 1 2 3 4 5; do
        env -u DISPLAY PULSE_SERVER="$puls_server" paplay "$build/ton1.wav" &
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
