#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The OxilC developers
# Installs the Debian packages that OxilC needs, on Debian 12 (bookworm) or 13 (trixie), those of
# a set that are missing. Each name is written once: what building needs is the Debian source
# package's Build-Depends (packaging/debian/control), what running wants its Recommends, what the
# installed package's tests need their Depends (packaging/debian/tests/control), all read from
# there; what only the project's own tests and benchmarks need is listed below. The README's
# commands and CI call this script.
#
# Usage: install-deps.sh            what building and running the calculator need
#        install-deps.sh --engine   what building and testing the engine alone needs
#        install-deps.sh --package  what building the Debian source and binary packages needs
#        install-deps.sh --tests    all of that, and what every test needs
#        install-deps.sh --bench    all of that, and the desktop fonts of the benchmarks
#        install-deps.sh --check ...  installs nothing: names what the set lacks, and fails if
#                                     anything
set -euo pipefail

sets=(build)
check=false
if [ "${1:-}" = --check ]; then
    check=true
    shift
fi
case "${1:-}" in
"") ;;
--engine) sets=(engine) ;;
--package) sets+=(package) ;;
--tests) sets+=(engine package tests) ;;
--bench) sets+=(engine package tests bench) ;;
*)
    echo "usage: install-deps.sh [--check] [--engine | --package | --tests | --bench]" >&2
    exit 2
    ;;
esac
debian=$(dirname "$0")/../packaging/debian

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

# The entries of the field $3 in the paragraphs of the control file $1 whose first field matches
# $2, one a line: the entry, a tab, and the last comment line above it within the field.
control_entries() {
    awk -v first="$2" -v field="$3" 'BEGIN { RS = ""; FS = "\n" }
        {
            head = 1
            while (head < NF && $head ~ /^#/) head++
            if ($head !~ first) next
            inside = 0; comment = ""
            for (i = head; i <= NF; i++) {
                line = $i
                if (line ~ /^#/) { if (inside) comment = line; continue }
                if (line ~ /^[^ \t]/) {
                    inside = index(line, field ":") == 1
                    if (!inside) continue
                    line = substr(line, length(field) + 2)
                } else if (!inside) continue
                n = split(line, entries, ",")
                for (j = 1; j <= n; j++) {
                    entry = entries[j]
                    gsub(/^[ \t]+|[ \t]+$/, "", entry)
                    if (entry != "") print entry "\t" comment
                }
            }
        }' "$1"
}

# The package names of control entries on standard input that the build profiles in $1 (a
# blank-separated list, such as "nocheck") admit: the first of alternatives, without version,
# architectures or profiles. "<!nocheck>" admits an entry where nocheck is not among them;
# several <...> groups admit it where any one does.
admitted_names() {
    local active=" $1 " entry name groups group term admitted
    while IFS=$'\t' read -r entry _; do
        name=${entry%%[ (<[|:]*}
        groups=$(grep -o '<[^>]*>' <<<"$entry" | tr -d '<>' || true)
        admitted=$([ -z "$groups" ] && echo yes || echo no)
        while read -r group; do
            [ -n "$group" ] || continue
            local all=yes
            for term in $group; do
                if [[ $term == !* ]]; then
                    [[ $active == *" ${term#!} "* ]] && all=no
                else
                    [[ $active == *" $term "* ]] || all=no
                fi
            done
            if [ $all = yes ]; then admitted=yes; fi
        done <<<"$groups"
        if [ "$admitted" = yes ]; then echo "$name"; fi
    done
}

build_depends() { control_entries "$debian/control" '^Source:' Build-Depends; }
# debhelper-compat, the packaging's own helper, is named by its virtual package there.
without_debhelper() { grep -v '^debhelper-compat$' || true; }

# (The sets are read by name below, which shellcheck does not follow.)
# shellcheck disable=SC2034
{
    # Building and running: the build's own needs, without its tests, and what the program
    # recommends; the compiler, which a Debian package build has from build-essential.
    mapfile -t build < <(build_depends | admitted_names nocheck | without_debhelper)
    mapfile -t -O "${#build[@]}" build < <(control_entries "$debian/control" '^Package: oxilc$' \
        Recommends | admitted_names "")
    build+=(g++)
    # The engine and its tests: Build-Depends in their first group, the engine's.
    mapfile -t engine < <(build_depends | grep $'\t# The engine' | admitted_names "")
    engine+=(g++)
    # The Debian package: all of Build-Depends, debhelper itself and dpkg-buildpackage's tools.
    mapfile -t package < <(build_depends | admitted_names "" | without_debhelper)
    package+=(debhelper build-essential)
    # The installed package's own tests (autopkgtest), run on the machine too.
    mapfile -t tests < <(control_entries "$debian/tests/control" '^Tests:' Depends \
        | admitted_names "" | grep -v '^oxilc$')
    tests+=(
        libgmock-dev libbenchmark-dev plasma-wayland-protocols
        x11-utils x11-apps libxcb1-dev libxcb-damage0-dev libxcb-xfixes0-dev fonts-dejavu-core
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
        # the engine's tests on other architectures: cross compilers, GoogleTest's sources,
        # qemu-user
        g++-i686-linux-gnu g++-arm-linux-gnueabihf g++-aarch64-linux-gnu g++-s390x-linux-gnu
        googletest qemu-user
        # ... on Windows, under Wine (its 64-bit loader alone), and with clang and libc++, which
        # has no std::from_chars for doubles before LLVM 20 and so takes fast_float
        g++-mingw-w64-x86-64-posix wine64
        "clang-$llvm" "libc++-$llvm-dev" "libc++abi-$llvm-dev" "libclang-rt-$llvm-dev"
        libfast-float-dev
        # the Debian 13 root and the package's fresh roots, the source package made here, and
        # piuparts, which installs and purges the package in a root of its own
        mmdebstrap dpkg-dev piuparts
    )
    # The start-up benchmark's desktop font set.
    bench=(fonts-noto-core fonts-noto-cjk fonts-liberation)
}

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
if $check; then
    echo "install-deps: missing: ${missing[*]}" >&2
    exit 1
fi

run_as_root=()
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "install-deps: run as root or install sudo" >&2; exit 1; }
    run_as_root=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${run_as_root[@]}" apt-get update -q
"${run_as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
