#!/usr/bin/env bash
# The layers of src/ lean one way: core < platform < ui < app. A file may
# include its own layer and the ones below it, never one above.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
status=0
check() { # layer, the layers it must not include
    local layer="$1"
    shift
    for above in "$@"; do
        if grep -rn --include='*.h' --include='*.cpp' "#include \"$above/" "$root/src/$layer"; then
            echo "src/$layer includes from src/$above, a higher layer" >&2
            status=1
        fi
    done
}
check core platform ui app
check platform ui app
check ui app
[ "$status" -eq 0 ] && echo "layers: every include points to its own layer or a lower one"
exit "$status"
