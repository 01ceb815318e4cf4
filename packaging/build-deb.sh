#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The OxilC developers
#
# Makes OxilC's Debian source package, and with it the binary packages, from the sources as they
# stand (committed or not): the upstream tarball oxilc_<version>.orig.tar.xz of the sources,
# unpacked beside it with packaging/debian put in place as its debian/, then dpkg-buildpackage
# there (or dpkg-source alone with --source-only). The tarball is made the same from the same
# files wherever they lie: names sorted, owners and times fixed to the changelog's.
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
# Every file that git holds or would add, as the work tree has it; outside a git checkout, all
# but the build folders.
cd "$sources"
if git rev-parse --show-toplevel >/dev/null 2>&1; then
    git ls-files -z --cached --others --exclude-standard \
        | while IFS= read -r -d '' file; do [ ! -e "$file" ] || printf '%s\0' "$file"; done
else
    find . -path ./build -prune -o -path ./.git -prune -o -type f -printf '%P\0'
fi | tar --null -T - --sort=name --format=gnu --mtime="@$SOURCE_DATE_EPOCH" --owner=0 --group=0 \
    --numeric-owner --mode='u+rw,go+r,go-w' --transform="s,^,$tree/," -cf - \
    | xz -T1 -6 >"$out/oxilc_$upstream.orig.tar.xz"

tar -C "$out" -xf "$out/oxilc_$upstream.orig.tar.xz"
cp -r "$sources/packaging/debian" "$out/$tree/debian"
if $source_only; then
    (cd "$out" && dpkg-source -b "$tree")
else
    (cd "$out/$tree" && dpkg-buildpackage "${options[@]}")
fi
