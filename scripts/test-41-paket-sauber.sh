#!/usr/bin/env bash
# The Debian package installed with apt on a freshly debootstrapped Debian 12 and
# started there by its menu entry (scripts/paket-sauber.sh; about a minute, most of it
# debootstrap and apt, whose downloads stay in build/sauber/cache).
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
exec bash scripts/paket-sauber.sh
