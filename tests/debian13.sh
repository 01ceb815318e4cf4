#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The OxilC developers
#
# The build and all its tests on Debian 13 (trixie), from a Debian 12 machine or any other that
# Debian's archive serves: makes a throwaway Debian 13 root with mmdebstrap, copies the sources
# in as they stand (committed or not), and runs there what a fresh Debian 13 machine runs:
# install-deps, the ci workflow (every test), the clang workflow (all but the end-to-end, X11
# accessibility and Valgrind tests, as CMakePresets.json says) and the engine's tests with clang
# and libc++ (Cross.libcxx).
# Whatever happens, every process left in the root is ended and every mount undone before the
# root is deleted. Downloaded packages stay in the build folder for the next run.
#
# Usage (as root): bash tests/debian13.sh [build folder, build/debian13 by default]
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(realpath -m "${1:-build/debian13}")
root=$work/root
archives=$work/apt-archives
logs=$work/logs
fail() { echo "debian13: $*" >&2; exit 1; }

source tests/debian_root.sh

trap 'tear_down_root' EXIT
started=$SECONDS
make_root trixie apt
copy_sources /root/oxilc
echo "debian13: root made and sources copied in $((SECONDS - started)) s"

status=0
# (The single quotes keep the commands whole for the shell inside the root.)
# shellcheck disable=SC2016
inside /root/oxilc 'bash scripts/install-deps.sh --tests >/tmp/install-deps.log 2>&1 \
        || { tail -n 40 /tmp/install-deps.log; exit 1; }
    echo "debian13: $(dpkg-query -W -f="\${Status}\n" | grep -c " installed$") packages installed"
    cmake --workflow --preset ci && cmake --workflow --preset clang \
        && cmake --preset cross && ctest --preset cross -R "^Cross\.libcxx$"' || status=$?

# What a failure needs for its diagnosis stays beside the cached packages.
rm -rf "$logs" && mkdir -p "$logs"
for log in build/ci/Testing/Temporary build/ci/artifacts build/clang/Testing/Temporary \
    build/cross/Testing/Temporary; do
    if [ -d "$root/root/oxilc/$log" ]; then cp -r "$root/root/oxilc/$log" "$logs/${log//\//-}"; fi
done
echo "debian13: finished with status $status after $((SECONDS - started)) s"
exit "$status"
