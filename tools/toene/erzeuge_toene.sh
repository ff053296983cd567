#!/bin/sh
# Synthesises the game's four sounds with sox into assets/ (or the folder given):
#   ton1.wav  a stone set down: a short wooden clack
#   ton2.wav  a stone taken off the board: a lower, duller thud
#   ton3.wav  the computer has won: a small descending tune
#   ton4.wav  a person has won: a happy ascending fanfare
# All 16-bit PCM, 44.1 kHz, mono, each well under 1.5 seconds.
set -eu

ziel=${1:-$(dirname "$0")/../../assets}
mkdir -p "$ziel"
format="-r 44100 -b 16 -c 1 -e signed-integer"
# Input options of the null file, so that synth works at the output rate.
leer="-r 44100 -c 1 -n"
leer2="-r 44100 -c 2 -n"  # two tones, one a channel, mixed down by remix
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# ton1: a click of filtered noise over two short, fast-decaying wooden resonances.
sox $leer $format "$tmp/klick.wav" synth 0.012 whitenoise gain -6 highpass 1500 fade q 0 0.012 0.011
sox $leer2 $format "$tmp/holz.wav" synth 0.09 sine 1150 sine 1730 remix 1v0.5,2v0.4 fade q 0.001 0.09 0.085
sox -m -v 0.6 "$tmp/klick.wav" -v 0.6 "$tmp/holz.wav" $format "$tmp/ton1.wav"
sox "$tmp/ton1.wav" $format "$ziel/ton1.wav" pad 0 0.03 norm -3

# ton2: a low sine that drops in pitch, with a little muffled noise at its start.
sox $leer $format "$tmp/tief.wav" synth 0.25 sine 180-70 fade q 0.002 0.25 0.22
sox $leer $format "$tmp/dumpf.wav" synth 0.04 brownnoise lowpass 600 fade q 0 0.04 0.035
sox -m -v 0.7 "$tmp/tief.wav" -v 0.4 "$tmp/dumpf.wav" $format "$tmp/ton2.wav"
sox "$tmp/ton2.wav" $format "$ziel/ton2.wav" pad 0 0.03 norm -3

# A note: a soft square-and-sine mix with an attack and a decay.
note() { # name frequency seconds
    sox $leer2 $format "$tmp/$1.wav" synth "$3" sine "$2" square "$2" remix 1v0.6,2v0.15 \
        fade q 0.01 "$3" "$(echo "$3" | awk '{print $1 * 0.6}')"
}

# ton3: G4 E4 C4, then a longer low G3.
note a 392.00 0.22
note b 329.63 0.22
note c 261.63 0.22
note d 196.00 0.5
sox "$tmp/a.wav" "$tmp/b.wav" "$tmp/c.wav" "$tmp/d.wav" $format "$ziel/ton3.wav" norm -3

# ton4: C5 E5 G5, then a held C6.
note e 523.25 0.12
note f 659.25 0.12
note g 783.99 0.12
note h 1046.50 0.55
sox "$tmp/e.wav" "$tmp/f.wav" "$tmp/g.wav" "$tmp/h.wav" $format "$ziel/ton4.wav" norm -3
