#!/usr/bin/env bash
# A short self-play soak: the computer against itself at every pairing of strengths,
# the game data checked after every action.
set -euo pipefail
cd "$(dirname "$0")/.."
build/tools/selbstspiel/lindenhof_selbstspiel --spiele "${LINDENHOF_SOAK_SPIELE:-400}" --saat 1
