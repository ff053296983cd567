#!/usr/bin/env bash
# The widget tests that save on a full disk, on a tmpfs of 64 KiB mounted in a mount
# namespace of their own (nothing outside sees it, and it goes when they end). Where
# mounting is not allowed (not root), they run without it and skip with a message.
# Each test program named runs in turn, on a tmpfs of its own.
set -u
ordner=$(mktemp -d "${TMPDIR:-/tmp}/lindenhof-voll.XXXXXX")
rc=0
if [ "$(id -u)" = 0 ] && unshare -m true 2>/dev/null; then
    for programm in "$@"; do
        unshare -m --propagation private bash -c \
            'mount -t tmpfs -o size=64k tmpfs "$1" || exit 1
             LINDENHOF_VOLLE_PLATTE=$1 exec "$2" --gtest_filter="*VollePlatte*"' _ "$ordner" "$programm" ||
            rc=$?
    done
else
    echo "mounting a tmpfs is not allowed here: the full-disk tests skip"
    for programm in "$@"; do
        "$programm" --gtest_filter='*VollePlatte*' || rc=$?
    done
fi
rmdir "$ordner"
exit "$rc"
