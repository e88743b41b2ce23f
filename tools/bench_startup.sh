#!/usr/bin/env bash
# Measures how soon the program's first window is on screen beside a bare Qt
# window showing one label, alternating, on a private Xvfb display
# (bench/bench_startup.cpp). Built as the "release-gcc" preset builds the
# program, in a folder of its own (build-startup/) with the benchmarks.
#   tools/bench_startup.sh [-- bench_startup options, e.g. --rounds 20]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-startup"
[ "${1:-}" = "--" ] && shift
cd "$root"
launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake --preset release-gcc -B "$build" -DCADENTOR_BUILD_BENCH=ON "${launcher[@]}" >/dev/null
cmake --build "$build" -j2 --target bench_startup
exec xvfb-run -a -s "-screen 0 1280x1024x24" "$build/bench/bench_startup" "$@"
