#!/usr/bin/env bash
# Builds the screenshot program in build/ and writes a PNG of every window,
# each in a fixed state, into OUTDIR, on a virtual X display (xvfb-run, xcb).
# Two runs give byte-identical files; compare two folders with
# tools/compare_screenshots.sh. --scale 2 takes them at two device pixels to
# the logical pixel, as on a high-DPI screen.
set -euo pipefail
scale=1
if [ $# -eq 3 ] && [ "$1" = --scale ]; then
    scale="$2"
    shift 2
fi
if [ $# -ne 1 ]; then
    echo "usage: $0 [--scale N] OUTDIR" >&2
    exit 2
fi
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$(mkdir -p "$1" && cd "$1" && pwd)"
"$root/tools/deps.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCADENTOR_BUILD_TESTS=ON -DCADENTOR_BUILD_TOOLS=ON >/dev/null
cmake --build "$root/build" --target cadentor_screenshots -j"$(nproc)"

# Nothing from the caller's desktop may scale or restyle the pictures.
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_ENABLE_HIGHDPI_SCALING \
    QT_FONT_DPI QT_STYLE_OVERRIDE QT_QPA_PLATFORMTHEME QT_DEVICE_PIXEL_RATIO
export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb
if [ "$scale" != 1 ]; then
    export QT_SCALE_FACTOR="$scale"
fi
xvfb-run -a -s "-screen 0 $((1280 * scale))x$((1024 * scale))x24" \
    "$root/build/tools/screenshots/cadentor_screenshots" "$out"
