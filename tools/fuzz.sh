#!/usr/bin/env bash
# Builds the saved-test reader's fuzz target with clang (libFuzzer,
# AddressSanitizer, UndefinedBehaviorSanitizer) in fuzz-build/ through the
# "fuzz" preset and runs it from the seed corpus in fuzz/corpus for
# FUZZ_SECONDS (60 by default).
# Fails on a crash, a sanitizer report or a broken promise of the reader.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/fuzz-build"
seconds="${FUZZ_SECONDS:-60}"

cd "$root"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

# New inputs go to fuzz-build/corpus; the committed seeds stay as they are.
mkdir -p "$build/corpus" "$build/artifacts"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    "$build/fuzz/fuzz_saved_test" \
    -max_total_time="$seconds" \
    -dict="$root/fuzz/saved_test.dict" \
    -artifact_prefix="$build/artifacts/" \
    -print_final_stats=1 \
    "$build/corpus" "$root/fuzz/corpus"
echo "fuzz: no crash and no sanitizer report in ${seconds} s"
