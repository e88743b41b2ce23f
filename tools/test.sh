#!/usr/bin/env bash
# Builds everything and runs every test headless, with the builds of
# CMakePresets.json, warnings as errors in each: first the layout and layer
# checks, then the "normal" preset (with the benchmarks and tools built, then
# the install and .deb checked by check_package.sh, what AT-SPI shows a
# screen reader of the section window, tools/atspi_check.sh, and what Orca
# says over a whole section, tools/orca_check.sh), then the "sanitizer"
# preset (AddressSanitizer, LeakSanitizer, UndefinedBehaviorSanitizer), then
# the program built as a packager builds it ("release-gcc": Release, -O3) and
# everything built with clang ("clang"), then the fuzz runs of the saved-test
# reader and the history store on the "fuzz" preset.
#   tools/test.sh            the whole run (what CI runs)
#   tools/test.sh --quick    only the layout and layer checks and the "normal"
#                            build with its tests: the loop while working
# Each stage's duration and the total are printed at the end, also when a
# stage fails (it is marked so).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

quick=0
case "${1:-}" in
    "") ;;
    --quick) quick=1 ;;
    *)
        echo "usage: $0 [--quick]" >&2
        exit 2
        ;;
esac

# Stage timing: `stage NAME [HEADING]` ends the stage before and starts NAME,
# announced by HEADING (NAME when none); the table at the end lists NAME.
stage_names=()
stage_seconds=()
stage_current=""
stage_start=""
run_start="$EPOCHREALTIME"
# (EPOCHREALTIME writes the locale's decimal mark.)
elapsed() { awk -v a="${1/,/.}" -v b="${EPOCHREALTIME/,/.}" 'BEGIN { printf "%.1f", b - a }'; }
stage_end() {
    if [ -n "$stage_current" ]; then
        stage_names+=("$stage_current")
        stage_seconds+=("$(elapsed "$stage_start")")
        stage_current=""
    fi
}
stage() {
    stage_end
    stage_current="$1"
    stage_start="$EPOCHREALTIME"
    echo "== ${2:-$1} =="
}
summary() {
    local status=$? failed="" i
    if [ -n "$stage_current" ] && [ "$status" -ne 0 ]; then
        failed="$stage_current"
    fi
    stage_end
    echo
    printf '%-32s %8s\n' "stage" "seconds"
    for i in "${!stage_names[@]}"; do
        local name="${stage_names[$i]}"
        [ "$name" = "$failed" ] && name="$name (FAILED)"
        printf '%-32s %8s\n' "$name" "${stage_seconds[$i]}"
    done
    printf '%-32s %8s\n' "total" "$(elapsed "$run_start")"
    exit "$status"
}
trap summary EXIT

stage "dependencies" "what the build and tests need (tools/deps.sh)"
"$root/tools/deps.sh"
cd "$root"

stage "layout" "layout (.clang-format)"
find src tests bench fuzz tools -name '*.cpp' -o -name '*.h' | xargs clang-format --dry-run -Werror
echo "every C++ file follows .clang-format"

stage "layers" "layers (tools/check_layers.sh)"
"$root/tools/check_layers.sh"

stage "normal: build" "build the normal preset"
cmake --preset normal >/dev/null
cmake --build --preset normal

stage "normal: tests" "test the normal preset"
ctest --preset normal

if [ "$quick" -eq 1 ]; then
    exit 0
fi

stage "normal: package" "install and .deb checks (tools/check_package.sh)"
"$root/tools/check_package.sh" "$root/build"

stage "AT-SPI" "what a screen reader finds over AT-SPI"
"$root/tools/deps.sh" --screen-reader
"$root/tools/atspi_check.sh" "$root/build"

stage "Orca" "what Orca says over a whole section taken by keyboard"
"$root/tools/orca_check.sh" "$root/build"

stage "sanitizer: build" "build with AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer"
cmake --preset sanitizer >/dev/null
cmake --build --preset sanitizer

stage "sanitizer: tests" "test with AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer"
ctest --preset sanitizer

stage "release-gcc: build" "build the program in Release with GCC"
cmake --preset release-gcc >/dev/null
cmake --build --preset release-gcc

stage "clang: build" "build everything with clang"
cmake --preset clang >/dev/null
cmake --build --preset clang

stage "fuzz" "fuzz the saved-test reader and the history store"
"$root/tools/fuzz.sh"
