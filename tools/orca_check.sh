#!/usr/bin/env bash
# Takes a whole section with the Orca screen reader listening and checks what
# Orca said: the question on arrival, the chosen answer, the time left on
# demand, the chart's description at question 9, the score on the answer
# page, History and Pacing and Path closed by Escape. Everything runs on a
# virtual X display in a D-Bus session of its own (Xvfb, openbox, the AT-SPI
# bus, speech-dispatcher with its silent dummy module, Orca with a debug
# log); keys are pressed with xdotool. See tools/orca/drive.py.
#
#   tools/orca_check.sh [--install] [--runs N] BUILD_DIR [OUTDIR]
#
# --install  installs the screen-reader packages first (tools/deps.sh
#            --screen-reader); without it a missing tool stops the run.
# --runs N   runs N times in a row and counts how often each check passed.
# OUTDIR gets transcript.txt, orca-debug.log, results.json and dumps/ (the
# AT-SPI tree of each window); default: BUILD_DIR/orca-check.
# Exit status: 0 all checks passed, 1 a check failed, 2 the run failed.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

install=0
runs=1
while [ $# -gt 0 ]; do
    case "$1" in
    --install) install=1; shift ;;
    --runs) runs="$2"; shift 2 ;;
    -*) echo "unknown option $1" >&2; exit 2 ;;
    *) break ;;
    esac
done
if [ $# -lt 1 ] || [ $# -gt 2 ]; then
    echo "usage: $0 [--install] [--runs N] BUILD_DIR [OUTDIR]" >&2
    exit 2
fi
build="$(cd "$1" && pwd)"
out="${2:-$build/orca-check}"
program="$build/src/app/cadentor"
if [ ! -x "$program" ]; then
    echo "no program at $program: build it first" >&2
    exit 2
fi
if [ "$install" -eq 1 ]; then
    "$root/tools/deps.sh" --screen-reader
fi
for tool in dbus-run-session Xvfb xdotool orca openbox speech-dispatcher; do
    if ! command -v "$tool" >/dev/null; then
        echo "$tool is missing: run $0 --install ..." >&2
        exit 2
    fi
done
# Debian's python carries pyatspi; another python3 first on PATH does not.
python=/usr/bin/python3

one_run() {
    local dir="$1"
    rm -rf "$dir"
    mkdir -p "$dir"
    dbus-run-session -- "$python" "$root/tools/orca/drive.py" "$program" --out "$dir" --dumps "$dir/dumps"
}

if [ "$runs" -eq 1 ]; then
    one_run "$out"
    exit $?
fi

# Several runs: each in its own folder, then how often each check passed.
status=0
for i in $(seq 1 "$runs"); do
    echo "== run $i of $runs"
    one_run "$out/run$i" || status=$?
done
"$python" - "$out" "$runs" <<'EOF'
import json, os, sys
out, runs = sys.argv[1], int(sys.argv[2])
passed, errors, seconds = {}, [], []
for i in range(1, runs + 1):
    with open(os.path.join(out, "run%d" % i, "results.json")) as f:
        r = json.load(f)
    seconds.append(r["seconds"])
    if r["error"]:
        errors.append("run %d: %s" % (i, r["error"]))
    for name, ok in r["checks"].items():
        passed.setdefault(name, []).append(ok)
print("== %d runs, %d completed, %.0f to %.0f s each" % (runs, runs - len(errors), min(seconds), max(seconds)))
for e in errors:
    print("RUN FAILED " + e)
for name, oks in passed.items():
    same = "same answer in every completed run" if len(set(oks)) == 1 else "ANSWER CHANGES between runs"
    print("%2d/%d passed, %s: %s" % (sum(oks), len(oks), same, name))
EOF
exit "$status"
