# shellcheck shell=bash
# Tournament files for the end-to-end run, sourced by scripts/test-40-x11.sh: a record
# of 244 bytes written byte by byte, and the fields of a saved one read back.
# Little-endian; offsets: Feld 0 (33 x 4 bytes), Vorrat 190, Steine 192, Spieler 194,
# Phase 195, Gegner 196, Name1 197, Name2 208 (a length byte and 10 characters),
# Staerke 219, the switches 220..222, SpielNr 223, Punkte 224 and 226 (16 bits),
# ZeitModus 228, Sekunden 232, Restzeit 236 and 240 (32 bits).

# schreibe_turnier FILE POINTS [OFFSET=BYTE | NAME1=TEXT | NAME2=TEXT]...: POINTS is a
# string of 32 digits 0, 1, 2 for the points 1 to 32. Every byte not given is 0, except
# the sentinel Feld[0] = -1.
schreibe_turnier() {
    local datei=$1 punkte=$2 b=() i p arg
    shift 2
    for ((i = 0; i < 244; i++)); do b[i]=0; done
    b[0]=255 b[1]=255 b[2]=255 b[3]=255
    for ((p = 1; p <= 32; p++)); do b[4 * p]=${punkte:p-1:1}; done
    for arg in "$@"; do
        case $arg in
            NAME1=*) setze_name b 197 "${arg#NAME1=}" ;;
            NAME2=*) setze_name b 208 "${arg#NAME2=}" ;;
            *) b[${arg%=*}]=${arg#*=} ;;
        esac
    done
    # shellcheck disable=SC2059  # the format is the octal escapes of the bytes
    printf "$(printf '\\%03o' "${b[@]}")" >"$datei"
}

# setze_name ARRAY OFFSET TEXT: a short string of plain ASCII.
setze_name() {
    local -n ziel=$1
    local i text=$3
    ziel[$2]=${#text}
    for ((i = 0; i < ${#text}; i++)); do
        ziel[$2 + 1 + i]=$(printf '%d' "'${text:i:1}")
    done
}

# lies_turnier FILE: the file's bytes into the array $byte.
lies_turnier() {
    mapfile -t byte < <(od -An -v -tu1 -w1 "$1" | tr -d ' ')
}

# feld P: the signed 32-bit value of Feld[P] in $byte.
feld() {
    local o=$((4 * $1))
    local v=$((byte[o] | byte[o + 1] << 8 | byte[o + 2] << 16 | byte[o + 3] << 24))
    ((v >= 1 << 31)) && v=$((v - (1 << 32)))
    echo "$v"
}

# name OFFSET: the short string at OFFSET in $byte.
name() {
    local i text=""
    for ((i = 1; i <= byte[$1]; i++)); do
        # shellcheck disable=SC2059  # the format is the octal escape of the byte
        text+=$(printf "\\$(printf '%03o' "${byte[$1 + i]}")")
    done
    echo "$text"
}

# felder: the 32 points of $byte in the form of schreibe_turnier.
felder() {
    local p text=""
    for ((p = 1; p <= 32; p++)); do text+=$(feld "$p"); done
    echo "$text"
}
