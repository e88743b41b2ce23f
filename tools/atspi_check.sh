#!/usr/bin/env bash
# Checks, with no screen reader running, what the section window shows over
# AT-SPI where Qt's accessibility API and AT-SPI differ: the clock's and the
# pace guide's text and value, the stem's first words and caret, the named
# group of the answer circles, the chart's description (tools/orca/
# atspi_check.py). About 15 seconds on a virtual display in a D-Bus session
# of its own; needs the screen-reader packages (tools/deps.sh
# --screen-reader).
#
#   tools/atspi_check.sh BUILD_DIR
#
# Exit status: 0 all checks passed, 1 a check failed, 2 the run failed.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
if [ $# -ne 1 ]; then
    echo "usage: $0 BUILD_DIR" >&2
    exit 2
fi
program="$(cd "$1" && pwd)/src/app/cadentor"
if [ ! -x "$program" ]; then
    echo "no program at $program: build it first" >&2
    exit 2
fi
for tool in dbus-run-session Xvfb xdotool openbox; do
    if ! command -v "$tool" >/dev/null; then
        echo "$tool is missing: run tools/deps.sh --screen-reader" >&2
        exit 2
    fi
done
# Debian's python carries pyatspi; another python3 first on PATH does not.
exec dbus-run-session -- /usr/bin/python3 "$root/tools/orca/atspi_check.py" "$program"
