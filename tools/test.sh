#!/usr/bin/env bash
# Builds everything and runs every test headless: once in a normal build
# (with the benchmarks built, then the install and .deb checked by
# check_package.sh), once more with AddressSanitizer and
# UndefinedBehaviorSanitizer, then the saved-file reader's fuzz run.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/deps.sh"
jobs="$(nproc)"

echo "== build and test =="
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" -j"$jobs"
ctest --test-dir "$root/build" --output-on-failure
"$root/tools/check_package.sh" "$root/build"

echo "== build and test with AddressSanitizer and UndefinedBehaviorSanitizer =="
cmake -S "$root" -B "$root/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCADENTOR_SANITIZE=ON \
    -DCADENTOR_BUILD_BENCH=OFF >/dev/null
cmake --build "$root/build-asan" -j"$jobs"
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir "$root/build-asan" --output-on-failure

if [ -x "$root/tools/fuzz.sh" ]; then
    echo "== fuzz the saved-test reader =="
    "$root/tools/fuzz.sh"
fi
