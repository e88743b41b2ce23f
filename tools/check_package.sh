#!/usr/bin/env bash
# Checks that a build installs and packages as a desktop program: stages the
# install under BUILD_DIR/package-check/stage (prefix /usr), validates the
# desktop entry and the AppStream metainfo, builds the .deb with CPack and
# checks its contents, fields and lintian report, then starts the staged
# program on a virtual display and waits for its opening window.
# Usage: tools/check_package.sh [BUILD_DIR]   (build/ by default)
# Prints PASS or FAIL per check and exits non-zero when any check failed.
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/deps.sh" || exit 1
build="$(cd "${1:-$root/build}" && pwd)" || exit 1
work="$build/package-check"
stage="$work/stage"
rm -rf "$work"
mkdir -p "$work/home"

id=org.cadentor.TestCadentor
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
failed=0

# check NAME COMMAND...: runs the command, its output kept in a log shown on failure
# (always when SHOW_OUTPUT=1).
check() {
    local name=$1 log
    shift
    log="$(mktemp "$work/log.XXXXXX")"
    if "$@" >"$log" 2>&1; then
        echo "PASS: $name"
        [ "${SHOW_OUTPUT:-0}" = 1 ] && sed 's/^/    /' "$log"
    else
        echo "FAIL: $name"
        sed 's/^/    /' "$log"
        failed=$((failed + 1))
    fi
    return 0
}

staged_files() {
    local f missing=0
    for f in usr/bin/cadentor usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml \
        usr/share/icons/hicolor/scalable/apps/$id.svg usr/share/man/man1/cadentor.1.gz \
        usr/share/doc/test-cadentor/copyright usr/share/doc/test-cadentor/changelog.gz; do
        [ -s "$stage/$f" ] || { echo "missing: /$f"; missing=1; }
    done
    [ -x "$stage/usr/bin/cadentor" ] || { echo "not executable: /usr/bin/cadentor"; missing=1; }
    return $missing
}

# Each PNG must be a PNG of the size its folder names.
icon_sizes() {
    local size f kind bad=0
    for size in 48 128 256; do
        f="$stage/usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
        kind="$(file -b "$f")"
        echo "${size}x${size}: $kind"
        [[ "$kind" == "PNG image data, $size x $size,"* ]] || bad=1
    done
    return $bad
}

# Runs a command with no display to connect to.
without_display() {
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= HOME="$work/home" "$@"
}

# The release named in the metainfo and the program's --version must be the project's version.
versions_agree() {
    local said listed
    said="$(without_display "$stage/usr/bin/cadentor" --version)" || return 1
    listed="$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$stage/usr/share/metainfo/$id.metainfo.xml" | head -n1)"
    echo "project $version, --version \"$said\", newest metainfo release $listed"
    [ "$said" = "Test Cadentor $version" ] && [ "$listed" = "$version" ]
}

help_without_display() {
    local text
    text="$(without_display "$stage/usr/bin/cadentor" --help)" || return 1
    echo "$text"
    grep -q -- "--version" <<<"$text"
}

deb=""
build_deb() {
    local out
    out="$(cd "$build" && cpack -G DEB)" || { echo "$out"; return 1; }
    echo "$out"
    deb="$(sed -n 's/^CPack: - package: \(.*\.deb\) generated\.$/\1/p' <<<"$out")"
    [ -f "$deb" ]
}

deb_contents() {
    local listing f missing=0
    listing="$(dpkg-deb -c "$deb" | awk '{print $NF}')" || return 1
    for f in usr/bin/cadentor usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml \
        usr/share/icons/hicolor/scalable/apps/$id.svg usr/share/icons/hicolor/48x48/apps/$id.png \
        usr/share/icons/hicolor/128x128/apps/$id.png usr/share/icons/hicolor/256x256/apps/$id.png; do
        grep -qx "\./$f" <<<"$listing" || { echo "missing: /$f"; missing=1; }
    done
    return $missing
}

# dpkg-shlibdeps must have found the Qt libraries the program links.
deb_fields() {
    local package deb_version depends
    package="$(dpkg-deb -f "$deb" Package)"
    deb_version="$(dpkg-deb -f "$deb" Version)"
    depends="$(dpkg-deb -f "$deb" Depends)"
    echo "Package: $package, Version: $deb_version, Depends: $depends"
    [ "$package" = test-cadentor ] && [ "$deb_version" = "$version" ] &&
        grep -q "libqt6widgets6" <<<"$depends" && grep -q "qt6-qpa-plugins" <<<"$depends"
}

# Runs inside xvfb-run: starts the program, waits up to 10 s for its window to be
# mapped and painted (more than a handful of colours on screen), takes a
# screenshot, checks the window carries the installed icon (which the program
# looks up once its first window is on screen, so it is waited for too), ends
# the program.
on_virtual_display() {
    local program=$1 shot=$2 log=$3 pid window="" colours=0 deadline=$((SECONDS + 10)) result=1
    "$program" >"$log" 2>&1 &
    pid=$!
    while [ "$SECONDS" -le "$deadline" ]; do
        if ! kill -0 "$pid" 2>/dev/null; then
            echo "the program ended before showing a window:"
            cat "$log"
            return 1
        fi
        window="$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n1)"
        if [ -n "$window" ]; then
            import -window root "$shot" && colours="$(identify -format %k "$shot")"
            [ "${colours:-0}" -gt 16 ] && break
        fi
        sleep 0.2
    done
    if [ -z "$window" ]; then
        echo "no window within 10 s"
    elif [ "${colours:-0}" -le 16 ]; then
        echo "window $window appeared but the screen stayed blank ($colours colours)"
    else
        echo "window $window \"$(xdotool getwindowname "$window")\" $(xdotool getwindowgeometry "$window" |
            sed -n 's/.*Geometry: //p'), $colours colours on screen, screenshot $shot"
        while [ "$SECONDS" -le "$deadline" ] && ! xprop -id "$window" _NET_WM_ICON | grep -q "Icon ("; do
            sleep 0.2
        done
        if xprop -id "$window" _NET_WM_ICON | grep -q "Icon ("; then
            result=0
        else
            echo "the window has no icon: the installed icon was not found"
        fi
    fi
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    return $result
}

splash_window() {
    env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb HOME="$work/home" XDG_DATA_DIRS="$stage/usr/share:/usr/share" \
        xvfb-run -a -s "-screen 0 1280x1024x24" \
        bash -c "$(declare -f on_virtual_display); on_virtual_display \"\$@\"" _ \
        "$stage/usr/bin/cadentor" "$work/splash.png" "$work/program.log"
}

echo "== package check of $build (version $version) =="
check "build the program and the generated package files" \
    cmake --build "$build" --target cadentor cadentor_package_files -j"$(nproc)"
check "install into $stage" env DESTDIR="$stage" cmake --install "$build" --prefix /usr
check "staged files present" staged_files
check "icons rendered at 48, 128 and 256 px" icon_sizes
check "desktop-file-validate" desktop-file-validate "$stage/usr/share/applications/$id.desktop"
check "appstreamcli validate --no-net" appstreamcli validate --no-net "$stage/usr/share/metainfo/$id.metainfo.xml"
check "appstreamcli validate-tree (the metainfo finds its desktop entry)" \
    appstreamcli validate-tree --no-net "$stage"
check "--version without a display" versions_agree
check "--help without a display" help_without_display
check "cpack builds the .deb" build_deb
if [ -n "$deb" ]; then
    check "the .deb holds the program, desktop entry, icons and metainfo" deb_contents
    check "the .deb's name, version and dependencies" deb_fields
    SHOW_OUTPUT=1 check "lintian --fail-on error (tags below, if any)" lintian --fail-on error "$deb"
else
    echo "FAIL: no .deb to check further"
    failed=$((failed + 1))
fi
SHOW_OUTPUT=1 check "the staged program opens its window, with its icon, on a virtual display" splash_window

if [ "$failed" -ne 0 ]; then
    echo "package check: $failed check(s) failed"
    exit 1
fi
echo "package check: all checks passed"
