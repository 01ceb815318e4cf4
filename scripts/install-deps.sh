#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The OxilC developers
# Installs the Debian packages that OxilC needs, on Debian 12 (bookworm) or 13 (trixie), those of
# a set that are missing. apt reads what building needs itself, from the Debian source package's
# Build-Depends (packaging/debian/control: apt-get build-dep, with the nocheck build profile where
# the tests are not asked for). Read here, as apt installs neither from a source package: what
# running wants, the binary package's Recommends; and what the installed package's tests need,
# the Depends of packaging/debian/tests/control. Listed here: what the engine's quick loop needs
# (part of Build-Depends, which no build profile can stand for, as each builds the whole
# package), and what only the project's own tests and benchmarks need. The README's commands
# and CI call this script.
#
# Usage: install-deps.sh            what building and running the calculator need
#        install-deps.sh --engine   what building and testing the engine alone needs
#        install-deps.sh --package  what building the Debian source and binary packages needs;
#                                   what it installs is marked as installed automatically, so
#                                   that apt-get autoremove removes it once nothing needs it (but
#                                   the compiler and its tools, build-essential, which apt keeps)
#        install-deps.sh --tests    all of that, and what every test needs
#        install-deps.sh --bench    all of that, and the desktop fonts of the benchmarks
#        --check, with any of these and before or after it: installs nothing, names what the
#        set lacks (as apt would install it), and fails if anything
set -euo pipefail

usage() {
    echo "usage: install-deps.sh [--check] [--engine | --package | --tests | --bench]" >&2
    exit 2
}
set_name=build
check=false
for option in "$@"; do
    case $option in
    --check) check=true ;;
    --engine | --package | --tests | --bench)
        [ "$set_name" = build ] || usage
        set_name=${option#--}
        ;;
    *) usage ;;
    esac
done
# The folder that holds debian/, as apt-get build-dep takes it (a path, not a package name).
packaging=$(realpath "$(dirname "$0")/../packaging")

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

# The value of the field $3 in the paragraphs of the control file $1 whose first field matches
# the pattern $2, as one relation (entries joined by commas); comment lines are left out. Neither
# field uses build profiles.
control_field() {
    awk -v first="$2" -v field="$3" 'BEGIN { RS = ""; FS = "\n" }
        {
            head = 1
            while (head < NF && $head ~ /^#/) head++
            if ($head !~ first) next
            inside = 0
            for (i = head; i <= NF; i++) {
                line = $i
                if (line ~ /^#/) continue
                if (line ~ /^[^ \t]/) {
                    inside = index(line, field ":") == 1
                    if (inside) line = substr(line, length(field) + 2)
                }
                if (inside) text = text "," line
            }
        }
        END {
            n = split(text, entries, ",")
            for (j = 1; j <= n; j++) {
                gsub(/^[ \t]+|[ \t]+$/, "", entries[j])
                if (entries[j] != "") out = out (out == "" ? "" : ", ") entries[j]
            }
            print out
        }' "$1"
}

recommends=$(control_field "$packaging/debian/control" '^Package: oxilc$' Recommends)
# The installed package's own tests (autopkgtest), run on the machine too; oxilc is the package
# itself.
package_tests=$(control_field "$packaging/debian/tests/control" '^Tests:' Depends \
    | tr ',' '\n' | sed 's/^ *//' | grep -vx oxilc | sort -u | paste -sd ',' | sed 's/,/, /g')
test_packages=(
    "$package_tests"
    libbenchmark-dev plasma-wayland-protocols
    x11-utils x11-apps libxcb1-dev libxcb-damage0-dev libxcb-xfixes0-dev fonts-dejavu-core
    # the digit table's test, against Unicode's own data
    unicode-data
    # keyboard layouts set with setxkbmap, and physical keys pressed through XTEST from Python
    x11-xkb-utils python3-xlib
    dbus-daemon dbus-bin at-spi2-core python3 python3-gi python3-pyatspi orca speech-dispatcher
    # the desktops' compositors; KDE's frames come from Breeze's decoration, as on Plasma
    weston xwayland wmctrl mutter kwin-wayland kwin-style-breeze sway wtype
    valgrind clang libclang-rt-dev
    # the threads' stacks of a program that outlives its close request, in the desktop test
    gdb
    # the code style's checks
    clang-format shellcheck
    # the engine's tests on other architectures: cross compilers, GoogleTest's sources, qemu-user
    g++-i686-linux-gnu g++-arm-linux-gnueabihf g++-aarch64-linux-gnu g++-s390x-linux-gnu
    googletest qemu-user
    # ... on Windows, under Wine (its 64-bit loader alone), and with clang and libc++, whose
    # standard library may lack std::from_chars for doubles and so take fast_float
    g++-mingw-w64-x86-64-posix wine64
    "clang-$llvm" "libc++-$llvm-dev" "libc++abi-$llvm-dev" "libclang-rt-$llvm-dev"
    libfast-float-dev
    # the Debian 13 root and the package's fresh roots, the source package made here, and
    # piuparts, which installs and purges the package in a root of its own
    mmdebstrap dpkg-dev piuparts
)
bench_packages=(fonts-noto-core fonts-noto-cjk fonts-liberation)
# The words $@ as one relation.
joined() {
    local IFS=,
    local text="$*"
    echo "${text//,/, }"
}

# The apt-get commands of the set, each as one line of arguments: build-dep reads Build-Depends
# from the packaging (with build-essential, which apt adds), satisfy takes a relation.
steps=()
case $set_name in
engine) steps+=("satisfy|cmake (>= 3.25), ninja-build, libgtest-dev, g++") ;;
build) steps+=("build-dep|-P nocheck" "satisfy|$recommends") ;;
package) steps+=("build-dep|") ;;
tests) steps+=("build-dep|" "satisfy|$recommends, $(joined "${test_packages[@]}")") ;;
bench)
    steps+=("build-dep|"
        "satisfy|$recommends, $(joined "${test_packages[@]}" "${bench_packages[@]}")")
    ;;
esac

# Runs apt-get with the options $1 on each step.
apt_steps() {
    local step kind arguments
    for step in "${steps[@]}"; do
        kind=${step%%|*} arguments=${step#*|}
        if [ "$kind" = build-dep ]; then
            # (The options are words: none, or "-P nocheck".)
            # shellcheck disable=SC2086
            "${run_as_root[@]}" apt-get "$@" $arguments build-dep "$packaging"
        else
            "${run_as_root[@]}" apt-get "$@" satisfy "$arguments"
        fi
    done
}

run_as_root=()
if $check; then
    # What apt would install for the set, without root: a simulation; where apt cannot say (no
    # package of that name in its lists, say), its own message.
    simulation=$(apt_steps -s -q --no-install-recommends 2>&1) || {
        echo "install-deps: apt cannot install the set: $simulation" >&2
        exit 1
    }
    missing=$(awk '/^Inst / { print $2 }' <<<"$simulation" | sort -u | tr '\n' ' ')
    [ -z "$missing" ] && exit 0
    echo "install-deps: missing: ${missing% }" >&2
    exit 1
fi

if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "install-deps: run as root or install sudo" >&2; exit 1; }
    run_as_root=(sudo)
fi
manual_before=$(apt-mark showmanual)
export DEBIAN_FRONTEND=noninteractive
"${run_as_root[@]}" apt-get update -q
apt_steps -y -q --no-install-recommends
if [ "$set_name" = package ]; then
    # apt marks what build-dep installs as installed by hand; the packages that building the
    # package brought are only the build's, and apt-get autoremove takes them once nothing else
    # needs them.
    brought=$(apt-mark showmanual | grep -vxF -e "$manual_before" || true)
    if [ -n "$brought" ]; then
        # (One name a line, as apt-mark takes them.)
        # shellcheck disable=SC2086
        "${run_as_root[@]}" apt-mark auto $brought >/dev/null
    fi
fi
