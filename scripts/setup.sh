#!/usr/bin/env bash
# Sets Lindenhof up on Debian 12 and then plays or tests it:
#   scripts/setup.sh run    install what is missing, build, start the game
#   scripts/setup.sh test   install what is missing, build, run every test
# Both are safe to repeat; with everything in place they only rebuild what changed.
set -euo pipefail
cd "$(dirname "$0")/.."

modus=${1:-run}

build_pakete=(cmake ninja-build ccache g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev
              qt6-base-dev qt6-multimedia-dev qt6-tools-dev qt6-l10n-tools libpulse-dev libgl-dev)
lauf_pakete=(qt6-qpa-plugins libpulse0 qt6-translations-l10n fonts-dejavu-core)
test_pakete=(clang clang-format libclang-rt-14-dev xvfb xauth xdotool imagemagick pulseaudio pulseaudio-utils
             sox desktop-file-utils appstream dpkg-dev file lintian x11-utils man-db
             at-spi2-core python3-pyatspi dbus dbus-x11 orca weston qt6-wayland debootstrap)

pakete=("${build_pakete[@]}" "${lauf_pakete[@]}")
[ "$modus" = test ] && pakete+=("${test_pakete[@]}")

fehlend=()
for p in "${pakete[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlend+=("$p")
done
if [ ${#fehlend[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  echo "Installing: ${fehlend[*]}"
  $sudo apt-get update -qq
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${fehlend[@]}"
fi

jobs=$(nproc 2>/dev/null || echo 2)
# The tests build with warnings as errors, as every change is checked.
werror=()
[ "$modus" = test ] && werror=(-DLINDENHOF_WERROR=ON)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${werror[@]}" >/dev/null
cmake --build build -j "$jobs"

case "$modus" in
  run)
    cd build
    exec ./lindenhof
    ;;
  test)
    export QT_QPA_PLATFORM=offscreen
    ctest --test-dir build --output-on-failure -j "$jobs"
    # Further suites (sanitizers, fuzzing, self-play, the real X server) live in
    # scripts/test-*.sh and run in name order.
    for stufe in scripts/test-*.sh; do
      [ -e "$stufe" ] || continue
      echo "== $stufe"
      bash "$stufe"
    done
    ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
