#!/usr/bin/env bash
# Compares every PNG of DIR_A with the PNG of the same name in DIR_B, pixel
# by pixel, with the screenshot program's --compare mode (Qt's QImage; no
# display needed). Prints "identical" or "differs (N pixels)" per file and
# exits non-zero on any difference or on a file found in one folder only.
# Builds the program in build/ first; NO_BUILD=1 uses the one already built.
set -euo pipefail
if [ $# -ne 2 ]; then
    echo "usage: $0 DIR_A DIR_B" >&2
    exit 2
fi
root="$(cd "$(dirname "$0")/.." && pwd)"
tool="$root/build/tools/screenshots/cadentor_screenshots"
if [ ! -x "$tool" ] || [ "${NO_BUILD:-0}" != 1 ]; then
    "$root/tools/deps.sh"
    cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCADENTOR_BUILD_TESTS=ON -DCADENTOR_BUILD_TOOLS=ON >/dev/null
    cmake --build "$root/build" --target cadentor_screenshots -j"$(nproc)" >/dev/null
fi
exec "$tool" --compare "$1" "$2"
