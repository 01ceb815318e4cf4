#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The OxilC developers
# Installs the Debian packages that OxilC needs, on Debian 12 (bookworm) or 13 (trixie). This is
# the one list of them; the README's commands and CI call this script.
#
# Usage: install-deps.sh            what building and running the calculator need
#        install-deps.sh --engine   what building and testing the engine alone needs
#        install-deps.sh --package  what building the calculator and its Debian package need
#        install-deps.sh --tests    all of that, and what the tests and benchmarks need
set -euo pipefail

sets=(build)
case "${1:-}" in
"") ;;
--engine) sets=(engine) ;;
--package) sets+=(package) ;;
--tests) sets+=(engine package tests) ;;
*)
    echo "usage: install-deps.sh [--engine | --package | --tests]" >&2
    exit 2
    ;;
esac

# Every name below is the same on Debian 12 and 13 but libc++'s, whose version is in its name;
# another system is told so, and tried with Debian 13's.
release=$(. /etc/os-release && echo "${ID:-}:${VERSION_CODENAME:-}")
case "$release" in
debian:bookworm) llvm=16 ;;
debian:trixie) llvm=19 ;;
*)
    echo "install-deps: made for Debian 12 and 13, trying its names on $release" >&2
    llvm=19
    ;;
esac

# (The sets are read by name below, which shellcheck does not follow.)
# shellcheck disable=SC2034
build=(
    cmake ninja-build g++ qt6-base-dev libgl-dev libwayland-dev
    # translations: lupdate and lrelease, their CMake functions, and Qt's own catalogues
    qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
    # the native Wayland platform, for desktops that draw the window's frame themselves
    qt6-wayland
)
# shellcheck disable=SC2034
engine=(cmake ninja-build g++ libgtest-dev)
# shellcheck disable=SC2034
package=(dpkg-dev file)
# shellcheck disable=SC2034
tests=(
    libgmock-dev libbenchmark-dev plasma-wayland-protocols
    xvfb xauth xdotool x11-utils x11-apps xclip libxcb1-dev libxcb-damage0-dev fonts-dejavu-core
    # keyboard layouts set with setxkbmap, and physical keys pressed through XTEST from Python
    x11-xkb-utils python3-xlib
    dbus-daemon dbus-bin at-spi2-core python3 python3-gi python3-pyatspi orca speech-dispatcher
    # the desktops' compositors; KDE's frames come from Breeze's decoration, as on a Plasma desktop
    weston xwayland wmctrl mutter kwin-wayland kwin-style-breeze sway wtype
    desktop-file-utils appstream lintian devscripts man-db gzip
    valgrind clang libclang-rt-dev
    # the threads' stacks of a program that outlives its close request, in the desktop test
    gdb
    # the code style's checks
    clang-format shellcheck
    # the engine's tests on other architectures: cross compilers, GoogleTest's sources, qemu-user
    g++-i686-linux-gnu g++-arm-linux-gnueabihf g++-aarch64-linux-gnu g++-s390x-linux-gnu
    googletest qemu-user
    # ... on Windows, under Wine (its 64-bit loader alone), and with clang and libc++, which has
    # no std::from_chars for doubles before LLVM 20 and so takes fast_float
    g++-mingw-w64-x86-64-posix wine64
    "clang-$llvm" "libc++-$llvm-dev" "libc++abi-$llvm-dev" "libclang-rt-$llvm-dev" libfast-float-dev
    # a Debian 13 root for the tests there
    mmdebstrap
)

wanted=()
for set in "${sets[@]}"; do
    declare -n list=$set
    wanted+=("${list[@]}")
done

missing=()
for name in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -q 'install ok installed' \
        || missing+=("$name")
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
