#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) in fuzz-build/ through the "fuzz" preset and
# runs each from its seed corpus for FUZZ_SECONDS (60 by default): the
# saved-test reader from fuzz/corpus, the history store from
# fuzz/history_corpus.
# Fails on a crash, a sanitizer report or a broken promise of the code.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/fuzz-build"
seconds="${FUZZ_SECONDS:-60}"

cd "$root"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

# target, dictionary, committed seeds. New inputs go to
# fuzz-build/corpus/<target>; the committed seeds stay as they are.
run() {
    local target="$1" dict="$2" seeds="$3"
    mkdir -p "$build/corpus/$target" "$build/artifacts"
    echo "== $target =="
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
    UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
        "$build/fuzz/$target" \
        -max_total_time="$seconds" \
        -dict="$dict" \
        -artifact_prefix="$build/artifacts/$target-" \
        -print_final_stats=1 \
        "$build/corpus/$target" "$seeds"
}

run fuzz_saved_test "$root/fuzz/saved_test.dict" "$root/fuzz/corpus"
# The history target writes each input as a file: a folder in memory,
# where there is one, spares the disk.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    TMPDIR=/dev/shm run fuzz_history "$root/fuzz/history.dict" "$root/fuzz/history_corpus"
else
    run fuzz_history "$root/fuzz/history.dict" "$root/fuzz/history_corpus"
fi
echo "fuzz: no crash and no sanitizer report in ${seconds} s for each target"
