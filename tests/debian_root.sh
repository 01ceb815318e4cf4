# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The OxilC developers
# Sourced by the tests that work in a throwaway Debian root (as root, with mmdebstrap): making the
# root, running a command inside it, and tearing it down. Set $root (the root's folder),
# $archives (apt's downloads while the root lives) and $pool (the downloads kept for all roots
# and runs) first, and define fail.
# shellcheck disable=SC2154 # (root, archives and pool are the caller's)

# The machine's Debian mirror, which the roots are made from.
mirror=$(sed -n 's/^URIs: *//p' /etc/apt/sources.list.d/debian.sources 2>/dev/null \
    | grep -v security | head -1)
mirror=${mirror:-http://deb.debian.org/debian}

mounted_under() { awk -v r="$1" '$2 == r || index($2, r "/") == 1 { print $2 }' /proc/mounts; }

# Ends what still runs inside the root (an X server or a bus that a test left keeps /dev busy),
# unmounts everything under it, and deletes it only when nothing is mounted there any more: an
# rm -rf through a bound /dev would delete the machine's device files.
tear_down_root() {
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
        echo "still mounted, so $root is left in place:" >&2
        mounted_under "$root" >&2
        return 1
    fi
    rm -rf "$root"
}

# Makes a fresh minimal root of Debian release $1 (bookworm, trixie, sid) with mmdebstrap's
# minbase variant, from $mirror, keeps it as the tarball $2 as well (for piuparts), unpacks it
# into $root and mounts what programs inside need: proc, sys, dev with pts and shm, run, tmp.
# apt inside keeps its downloads in $archives, which starts with those of the pool $pool
# (hard links; keep_downloads adds the new ones back), so that each package is downloaded once
# for all roots and runs. sid's Release file may be past its Valid-Until date on a mirror; apt
# there accepts it. A root left by an interrupted run goes first; the caller tears the new one
# down (trap).
make_root() {
    local release=$1 tarball=$2 options=()
    [ "$(id -u)" -eq 0 ] || fail "mounting a root needs root"
    command -v mmdebstrap >/dev/null || fail "mmdebstrap is missing: bash scripts/install-deps.sh --tests"
    if [ -e "$root" ]; then tear_down_root || fail "cannot remove the old root $root"; fi
    case $release in sid | unstable) options+=(--aptopt='Acquire::Check-Valid-Until "false"') ;; esac
    mmdebstrap --quiet --variant=minbase "${options[@]}" \
        --keyring=/usr/share/keyrings/debian-archive-keyring.gpg \
        "$release" "$tarball" "deb $mirror $release main" || fail "mmdebstrap could not make the root"
    mkdir -p "$root" "$archives/partial" "$pool"
    tar -C "$root" --numeric-owner -xzf "$tarball"
    find "$pool" -maxdepth 1 -name '*.deb' -exec cp -l -t "$archives" {} + 2>/dev/null || true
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
}

# Adds the packages that the root's apt downloaded to the pool, once the root is gone.
keep_downloads() {
    [ -d "$archives" ] || return 0
    find "$archives" -maxdepth 1 -name '*.deb' -exec cp -l -n -t "$pool" {} + 2>/dev/null || true
    rm -rf "$archives"
}

# Runs the command $2 with bash inside the root, in its folder $1, with a clean environment, in a
# network namespace of its own: X servers, buses and their abstract sockets are the machine's
# otherwise, and this machine's own tests run beside the root's. inside_online keeps the
# machine's network, for apt.
inside_online() {
    chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 \
        DEBIAN_FRONTEND=noninteractive bash -c "cd $1 && $2"
}
inside() {
    unshare --net -- bash -c '{ ip link set lo up 2>/dev/null || true; } && "$@"' bash \
        chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin \
        LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive bash -c "cd $1 && $2"
}
