#!/usr/bin/env bash
# The layers of src/ lean one way: core < platform < ui < app. A file may
# include its own layer and the ones below it, never one above. Nor may the
# includes go round in a loop, between files or between folders (core/access
# including core/section while core/section includes core/access is a loop
# of folders even when no file includes itself).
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

# Every include of the program's own headers as "from to", file by file.
edges() {
    cd "$root/src"
    find . -name '*.h' -o -name '*.cpp' | sed 's|^\./||' | sort | while read -r file; do
        sed -n 's|^#include "\(.*\)"|\1|p' "$file" | while read -r header; do
            [ -f "$header" ] && echo "$file $header"
        done
    done
}
# tsort names the members of any loop in its input.
loops() {
    tsort 2>&1 >/dev/null | sed -n 's/^tsort: //p' | grep -v 'input contains a loop' || true
}
file_edges="$(edges)"
file_loop="$(echo "$file_edges" | loops)"
if [ -n "$file_loop" ]; then
    echo "files include each other in a loop:" $file_loop >&2
    status=1
fi
# A folder's own includes are no edge; a header and its .cpp count as one.
folder_loop="$(echo "$file_edges" | awk '{ a = $1; b = $2; sub(/\/[^\/]*$/, "", a); sub(/\/[^\/]*$/, "", b);
    if (a != b) print a, b }' | sort -u | loops)"
if [ -n "$folder_loop" ]; then
    echo "folders include each other in a loop:" $folder_loop >&2
    status=1
fi
[ "$status" -eq 0 ] && echo "layers: every include points to its own layer or a lower one, with no loop of files or folders"
exit "$status"
