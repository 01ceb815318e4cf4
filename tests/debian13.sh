#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The OxilC developers
#
# The build and all its tests on Debian 13 (trixie), from a Debian 12 machine or any other that
# Debian's archive serves: makes a throwaway Debian 13 root with mmdebstrap, copies the sources
# in as they stand (committed or not), and runs there what a fresh Debian 13 machine runs:
# install-deps, the ci workflow (every test), the clang workflow (all but the tests that need
# a display server or the package) and the engine's tests with clang and libc++ (Cross.libcxx).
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

[ "$(id -u)" -eq 0 ] || fail "mounting the root needs root"
command -v mmdebstrap >/dev/null || fail "mmdebstrap is missing: bash scripts/install-deps.sh --tests"

mounted_under() { awk -v r="$1" '$2 == r || index($2, r "/") == 1 { print $2 }' /proc/mounts; }

# Ends what still runs inside the root (an X server or a bus that a test left keeps /dev busy),
# unmounts everything under it, and deletes it only when nothing is mounted there any more: an
# rm -rf through a bound /dev would delete the machine's device files.
tear_down() {
    local pid tries
    for tries in 1 2 3 4 5; do
        local left=()
        for pid in /proc/[0-9]*; do
            [ "$(readlink "$pid/root" 2>/dev/null)" = "$root" ] && left+=("${pid#/proc/}")
        done
        [ ${#left[@]} -eq 0 ] && break
        kill "$([ "$tries" -lt 3 ] && echo -TERM || echo -KILL)" "${left[@]}" 2>/dev/null || true
        sleep 1
    done
    local mount
    for tries in 1 2 3; do
        # Deepest first, so that each mount is free of the ones inside it.
        while read -r mount; do
            umount "$mount" 2>/dev/null || umount -l "$mount" 2>/dev/null || true
        done < <(mounted_under "$root" | sort -r)
        [ -z "$(mounted_under "$root")" ] && break
        sleep 1
    done
    if [ -n "$(mounted_under "$root")" ]; then
        echo "debian13: still mounted, so $root is left in place:" >&2
        mounted_under "$root" >&2
        return 1
    fi
    rm -rf "$root"
}

# A root left by an interrupted run goes first.
[ -e "$root" ] && { tear_down || fail "cannot remove the old root"; }
mkdir -p "$work" "$archives/partial"
trap 'tear_down' EXIT

mirror=$(sed -n 's/^URIs: *//p' /etc/apt/sources.list.d/debian.sources 2>/dev/null \
    | grep -v security | head -1)
mirror=${mirror:-http://deb.debian.org/debian}
started=$SECONDS
mmdebstrap --quiet --variant=apt --keyring=/usr/share/keyrings/debian-archive-keyring.gpg \
    trixie "$root" "deb $mirror trixie main" || fail "mmdebstrap could not make the root"

mount -t proc proc "$root/proc"
mount --rbind /sys "$root/sys" && mount --make-rslave "$root/sys"
mount --rbind /dev "$root/dev" && mount --make-rslave "$root/dev" # with /dev/pts and /dev/shm
mount -t tmpfs -o mode=755 tmpfs "$root/run"
mount -t tmpfs -o mode=1777,size=8G tmpfs "$root/tmp"
mount --bind "$archives" "$root/var/cache/apt/archives"
cp /etc/resolv.conf "$root/etc/"
# apt keeps what it downloads, for the next run's install.
echo 'APT::Keep-Downloaded-Packages "true";' >"$root/etc/apt/apt.conf.d/90keep-packages"
rm -f "$root/etc/apt/apt.conf.d/docker-clean"

mkdir -p "$root/root/oxilc"
# The sources as they stand: a file deleted but not yet committed is left out, and any file that
# cannot be read fails the copy.
git ls-files -z --cached --others --exclude-standard \
    | while IFS= read -r -d '' file; do [ ! -e "$file" ] || printf '%s\0' "$file"; done \
    | tar --null -T - -cf - | tar -C "$root/root/oxilc" -xf -
echo "debian13: root made and sources copied in $((SECONDS - started)) s"

inside() {
    chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 \
        bash -c "cd /root/oxilc && $1"
}
status=0
# (The single quotes keep the commands whole for the shell inside the root.)
# shellcheck disable=SC2016
inside 'bash scripts/install-deps.sh --tests >/tmp/install-deps.log 2>&1 \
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
