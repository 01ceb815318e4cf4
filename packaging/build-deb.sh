#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The OxilC developers
#
# Makes OxilC's Debian source package, and with it the binary packages: the upstream tarball
# oxilc_<version>.orig.tar.xz, unpacked beside it with its packaging/debian put in place as its
# debian/, then dpkg-buildpackage there (or dpkg-source alone with --source-only).
#
# In a git checkout the tarball is what git holds at the commit checked out, as git archive
# makes it (times the commit's), so the same commit gives the same tarball, whatever else lies
# in the work tree; changes not committed are left out, and it says so. Outside a git checkout
# it takes every file under the sources as they stand but the build folder, with names sorted
# and owners and times fixed to the Debian changelog's, and says so.
#
# Usage: build-deb.sh [--source-only] [output folder, build/deb by default] [-- options for
#        dpkg-buildpackage, -us -uc by default]
set -euo pipefail
sources=$(realpath "$(dirname "$0")/..")
source_only=false
out=$sources/build/deb
while [ $# -gt 0 ]; do
    case $1 in
    --source-only) source_only=true ;;
    --) shift && break ;;
    *) out=$1 ;;
    esac
    shift
done
out=$(realpath -m "$out")
options=("$@")
[ ${#options[@]} -gt 0 ] || options=(-us -uc)
fail() { echo "build-deb: $*" >&2; exit 1; }
command -v dpkg-source >/dev/null || fail "dpkg-source is missing: bash scripts/install-deps.sh --package"

changelog=$sources/packaging/debian/changelog
version=$(dpkg-parsechangelog -l "$changelog" -S Version)
upstream=${version%-*}
SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$changelog" -S Timestamp)
export SOURCE_DATE_EPOCH

rm -rf "$out" && mkdir -p "$out"
tree=oxilc-$upstream
tarball=$out/oxilc_$upstream.orig.tar.xz
cd "$sources"
if [ "$(git rev-parse --show-toplevel 2>/dev/null)" = "$sources" ]; then
    commit=$(git rev-parse HEAD)
    if [ -n "$(git status --porcelain --untracked-files=no)" ]; then
        echo "build-deb: changes not committed are left out: the tarball holds commit $commit" >&2
    fi
    git archive --format=tar --prefix="$tree/" "$commit" | xz -T1 -6 >"$tarball"
else
    echo "build-deb: not a git checkout: the tarball holds every file under $sources but" \
        "build/, as it stands" >&2
    find . -path ./build -prune -o -type f -printf '%P\0' \
        | tar --null -T - --sort=name --format=gnu --mtime="@$SOURCE_DATE_EPOCH" --owner=0 \
            --group=0 --numeric-owner --mode='u+rw,go+r,go-w' --transform="s,^,$tree/," -cf - \
        | xz -T1 -6 >"$tarball"
fi

tar -C "$out" -xf "$tarball"
cp -r "$out/$tree/packaging/debian" "$out/$tree/debian"
if $source_only; then
    (cd "$out" && dpkg-source -b "$tree")
else
    (cd "$out/$tree" && dpkg-buildpackage "${options[@]}")
fi
