#!/usr/bin/env bash
# A short self-play soak: the computer against itself at every pairing of strengths,
# the game data checked after every action.
set -euo pipefail
cd "$(dirname "$0")/.."
build/tools/selbstspiel/lindenhof_selbstspiel --spiele "${LINDENHOF_SOAK_SPIELE:-400}" --saat 1
# The Meister against the strongest level routines in both seatings, at a small node
# budget so that the run stays short.
build/tools/selbstspiel/lindenhof_selbstspiel --spiele "${LINDENHOF_MEISTER_SPIELE:-20}" \
  --staerken 23 --knoten 5000 --saat 1
