#!/usr/bin/env bash
# Installs what this project needs from Debian 12's archive, only what is
# missing: as root directly, otherwise through sudo.
#   tools/deps.sh [--screen-reader] [PACKAGE...]
# --screen-reader adds what tools/orca_check.sh needs: the AT-SPI bus and its
# Python binding, a window manager, Orca and speech-dispatcher, and a D-Bus
# session launcher.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev libgl-dev libqt6sql6-sqlite
    fonts-liberation2
    libbenchmark-dev
    xvfb xauth
    clang libclang-rt-14-dev
    libcups2-dev cups printer-driver-cups-pdf poppler-utils
    librsvg2-bin desktop-file-utils appstream dpkg-dev lintian xdotool x11-utils imagemagick file
    libxcb1-dev
)
screen_reader=(
    at-spi2-core python3-pyatspi openbox orca speech-dispatcher dbus-x11 dbus-daemon xvfb xdotool x11-utils
)
if [ "${1:-}" = "--screen-reader" ]; then
    shift
    packages+=("${screen_reader[@]}")
fi
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    as_root=(sudo)
fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
