#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The OxilC developers
#
# Two builds of the same sources in two folders make the same Debian package, byte for byte:
# copies the sources to a scratch folder, configures the copy as the given build folder is
# configured (the same cache settings, the build folder at the same place inside the sources),
# builds it, packs both with one SOURCE_DATE_EPOCH and compares the packages. On a difference
# it names the files inside that differ.
#
# Usage: reproducible_test.sh <source folder> <build folder> <scratch folder> [-D<setting>...]
set -euo pipefail
source=$(realpath "$1") build=$(realpath "$2") scratch=$3
shift 3
fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$scratch" && mkdir -p "$scratch"
scratch=$(realpath "$scratch")
export SOURCE_DATE_EPOCH=1797076800

# The copy sits as deep as the build folder reaches above the sources, so that its own build
# folder, at the same relative place, stays inside the scratch folder.
relative=$(realpath --relative-to="$source" "$build")
copy="$scratch/copy"
ups=$relative
while [[ $ups == ../* || $ups == .. ]]; do
    copy="$copy/up"
    ups=${ups#..}
    ups=${ups#/}
done
copy="$copy/oxilc-sources"
mkdir -p "$copy"
if git -C "$source" rev-parse --show-toplevel >/dev/null 2>&1; then
    # Every file that git holds or would add, as the work tree has it; a file deleted and not
    # yet committed is not there to copy.
    existing() {
        local file
        while IFS= read -r -d '' file; do
            if [ -e "$file" ] || [ -L "$file" ]; then printf '%s\0' "$file"; fi
        done
    }
    (cd "$source" && git ls-files -z --cached --others --exclude-standard | existing \
        | xargs -0 --no-run-if-empty cp --parents -t "$copy") \
        || fail "the sources could not be copied to $copy"
else
    tar -C "$source" --exclude=./build --exclude=./.git -cf - . | tar -C "$copy" -xf -
fi
[ -f "$copy/CMakeLists.txt" ] || fail "the sources were not copied to $copy"

started=$SECONDS
cmake -S "$copy" -B "$copy/$relative" -G Ninja -DOXILC_BUILD_TESTS=OFF -DOXILC_BUILD_BENCH=OFF \
    "$@" >"$scratch/configure.log" || { cat "$scratch/configure.log"; fail "configure"; }
cmake --build "$copy/$relative" -j2 >"$scratch/build.log" || { cat "$scratch/build.log"; fail "build"; }
echo "the copy configured and built in $((SECONDS - started)) s"

(cd "$build" && cpack -B "$scratch/first" >/dev/null)
(cd "$copy/$relative" && cpack -B "$scratch/second" >/dev/null)
first=$(echo "$scratch"/first/oxilc_*.deb) second=$(echo "$scratch"/second/oxilc_*.deb)
{ [ -f "$first" ] && [ -f "$second" ]; } || fail "no package made: $first $second"

if ! cmp "$first" "$second"; then
    for deb in "$first" "$second"; do
        mkdir -p "$deb.d/control"
        dpkg-deb -x "$deb" "$deb.d/data"
        dpkg-deb -e "$deb" "$deb.d/control"
        (cd "$deb.d" && dpkg-deb -c "$deb" >listing.txt)
    done
    diff -r "$first.d" "$second.d" || true
    fail "the packages from $source and from $copy differ"
fi
echo "PASS: $(basename "$first") is the same from both folders"
