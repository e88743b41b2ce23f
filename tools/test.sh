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
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/deps.sh"
cd "$root"

echo "== layout (.clang-format) =="
find src tests bench fuzz tools -name '*.cpp' -o -name '*.h' | xargs clang-format --dry-run -Werror
echo "every C++ file follows .clang-format"
"$root/tools/check_layers.sh"

echo "== build and test =="
cmake --preset normal >/dev/null
cmake --build --preset normal
ctest --preset normal
"$root/tools/check_package.sh" "$root/build"

echo "== what a screen reader finds over AT-SPI =="
"$root/tools/deps.sh" --screen-reader
"$root/tools/atspi_check.sh" "$root/build"
echo "== what Orca says over a whole section taken by keyboard =="
"$root/tools/orca_check.sh" "$root/build"

echo "== build and test with AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer =="
cmake --preset sanitizer >/dev/null
cmake --build --preset sanitizer
ctest --preset sanitizer

echo "== build the program in Release with GCC, and everything with clang =="
cmake --preset release-gcc >/dev/null
cmake --build --preset release-gcc
cmake --preset clang >/dev/null
cmake --build --preset clang

echo "== fuzz the saved-test reader and the history store =="
"$root/tools/fuzz.sh"
