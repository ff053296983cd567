#!/usr/bin/env bash
# Builds the Debian package of Lindenhof in build/ (configuring and building first when
# needed) and prints the path of the .deb. The reports of the build and of cpack go to
# build/paket.log. Needs dpkg-dev, whose dpkg-shlibdeps works out the runtime libraries.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$PWD/build
log=$build/paket.log

mkdir -p "$build"
: >"$log"
schritt() {
    if ! "$@" >>"$log" 2>&1; then
        cat "$log" >&2
        exit 1
    fi
}

if [ ! -f "$build/CMakeCache.txt" ]; then
    schritt cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
schritt cmake --build "$build" --target lindenhof lindenhof_doku
(cd "$build" && schritt cpack -G DEB)

# cpack says: "CPack: - package: /…/lindenhof_1.0.0.0_amd64.deb generated."
paket=$(sed -n 's/^CPack: - package: \(.*\.deb\) generated\.$/\1/p' "$log" | tail -n1)
if [ -z "$paket" ] || [ ! -f "$paket" ]; then
    echo "cpack reported no package; see $log" >&2
    exit 1
fi
echo "$paket"
