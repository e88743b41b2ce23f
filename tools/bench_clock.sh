#!/usr/bin/env bash
# Measures the program's CPU share and wakeups with question 1 on screen,
# beside a bare 1 ms timer, on a private Xvfb display (bench/bench_clock.cpp).
#   tools/bench_clock.sh [build dir] [-- bench_clock options]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
shift || true
[ "${1:-}" = "--" ] && shift
cmake --build "$build" -j2 --target bench_clock
exec xvfb-run -a -s "-screen 0 1280x1024x24" "$build/bench/bench_clock" "$@"
