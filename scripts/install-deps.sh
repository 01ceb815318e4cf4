#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The OxilC developers
# Installs the Debian 12 packages that building, running and testing OxilC need.
# This is the one list of them; the README's commands and CI call this script.
set -euo pipefail

packages=(
    # build
    cmake ninja-build g++ qt6-base-dev libgl-dev libwayland-dev
    # translations: lupdate and lrelease, their CMake functions, and Qt's own catalogues
    qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
    # tests and benchmarks
    libgtest-dev libgmock-dev libbenchmark-dev plasma-wayland-protocols
    xvfb xauth xdotool x11-utils x11-apps xclip libxcb1-dev libxcb-damage0-dev fonts-dejavu-core
    dbus-daemon dbus-bin at-spi2-core python3 python3-gi python3-pyatspi orca speech-dispatcher
    weston xwayland qt6-wayland wmctrl mutter kwin-wayland sway wtype
    dpkg-dev file desktop-file-utils appstream lintian devscripts man-db gzip
    valgrind clang libclang-rt-14-dev
    # the engine's tests on other architectures: cross compilers, GoogleTest's sources, qemu-user
    g++-i686-linux-gnu g++-arm-linux-gnueabihf g++-s390x-linux-gnu googletest qemu-user
)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
        || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

run_as_root=()
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "install-deps: run as root or install sudo" >&2; exit 1; }
    run_as_root=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${run_as_root[@]}" apt-get update -q
"${run_as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
