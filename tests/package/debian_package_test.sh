#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The OxilC developers
#
# Debian's gates for OxilC's package on one release, as Debian's builders and archive checks
# take a package:
#  1. the source package, made from the sources as they stand (packaging/build-deb.sh);
#  2. in a fresh root of the release with only build-essential: apt-get build-dep, then
#     dpkg-buildpackage, which runs the tests that need no display; blhc finds nothing in its log;
#  3. a second build from another folder gives the same binary packages, byte for byte;
#  4. lintian (pedantic) finds no error or warning in the source or the binary package;
#  5. what the binary package holds: the program without a run path and hardened, the desktop
#     entry, the metainfo, the icons, the manual page, the changelogs, no catalogue file;
#  6. autopkgtest against the package just built;
#  7. piuparts, in a fresh minimal root: the package installs with what it depends on, is
#     removed and purged, and leaves no file behind.
# Whatever happens, both roots are torn down. Downloads stay in the work folder for the next run.
#
# Usage (as root): debian_package_test.sh <bookworm | trixie> <work folder>
set -euo pipefail
release=$1 work=$(realpath -m "$2")
cd "$(dirname "$0")/../.."
fail() { echo "FAIL ($release): $*" >&2; exit 1; }
step() { echo "== $release: $* ($((SECONDS - started)) s)"; }
started=$SECONDS
source tests/debian_root.sh

root=$work/build-root
archives=$work/apt-archives
logs=$work/logs
trap 'tear_down_root' EXIT
rm -rf "$logs" && mkdir -p "$logs"

step "the source package"
bash packaging/build-deb.sh --source-only "$work/source" >"$logs/source.log" 2>&1 \
    || { cat "$logs/source.log"; fail "the source package could not be made"; }
dsc=$(echo "$work"/source/oxilc_*.dsc)
[ -f "$dsc" ] || fail "no .dsc in $work/source"

step "a fresh $release root with build-essential"
make_root "$release" buildd
mkdir -p "$root/build/first"
cp "$work"/source/oxilc_* "$root/build/first/"
name=$(basename "$dsc")
# Each step inside writes its log into /build, and only fails by its exit status.
run_inside() {
    local what=$1 folder=$2 command=$3
    inside "$folder" "$command" >"$logs/$what.log" 2>&1 || {
        tail -n 60 "$logs/$what.log"
        fail "$what failed (the whole log: $logs/$what.log)"
    }
}

step "apt-get build-dep"
run_inside build-dep /build/first "apt-get update -q && dpkg-source -x $name source \
    && apt-get build-dep -y -q ./source"

step "dpkg-buildpackage, with the tests"
run_inside build /build/first/source "dpkg-buildpackage -us -uc"
mapfile -t debs < <(cd "$root/build/first" && ls -- *.deb)
echo "built: ${debs[*]}"
grep -q 'tests passed' "$logs/build.log" || fail "the build ran no tests"
grep -E '^[0-9]+% tests passed' "$logs/build.log"

step "blhc"
run_inside tools /build "apt-get install -y -q --no-install-recommends blhc lintian \
    desktop-file-utils appstream man-db devscripts autopkgtest binutils"
cp "$logs/build.log" "$root/build/build.log"
inside /build "blhc --all build.log" >"$logs/blhc.txt" 2>&1 || true
# (blhc names what it finds one line each, and says nothing of a clean log.)
[ ! -s "$logs/blhc.txt" ] || { cat "$logs/blhc.txt"; fail "blhc finds faults in the build log"; }

step "a second build from another folder"
mkdir -p "$root/build/other/place"
cp "$work"/source/oxilc_* "$root/build/other/place/"
run_inside build-again /build/other/place "dpkg-source -x $name elsewhere \
    && cd elsewhere && DEB_BUILD_OPTIONS=nocheck dpkg-buildpackage -us -uc -b"
for deb in "${debs[@]}"; do
    cmp "$root/build/first/$deb" "$root/build/other/place/$deb" \
        || fail "$deb differs between the builds in two folders"
done

step "lintian"
inside /build/first "lintian --pedantic --display-info --display-experimental *.changes" \
    >"$logs/lintian.txt" 2>&1 || true
cat "$logs/lintian.txt"
! grep -qE '^[EW]: ' "$logs/lintian.txt" || fail "lintian reports errors or warnings"

step "what the package holds"
package=/build/first/$(printf '%s\n' "${debs[@]}" | grep -x 'oxilc_[^_]*_[^_]*\.deb')
# (The commands are for the shell inside the root.)
# shellcheck disable=SC2016
run_inside contents /build "set -e
    version=\$(dpkg-deb -f $package Version)
    dpkg-deb -x $package unpacked && cd unpacked
    ! find . -name '*.qm' | grep -q . || { echo 'catalogues outside the program'; exit 1; }
    ! readelf -d usr/bin/oxilc | grep -E '\\((RPATH|RUNPATH)\\)' || { echo 'a run path'; exit 1; }
    hardening-check usr/bin/oxilc | tee /tmp/hardening || true
    for check in 'Position Independent Executable' 'Stack protected' 'Fortify Source functions' \
        'Read-only relocations' 'Immediate binding'; do
        grep -q \"^ \$check: yes\" /tmp/hardening || { echo \"not hardened: \$check\"; exit 1; }
    done
    desktop-file-validate usr/share/applications/org.oxilc.OxilC.desktop
    appstreamcli validate --no-net --pedantic usr/share/metainfo/org.oxilc.OxilC.metainfo.xml \
        | tee /tmp/appstream || true
    # The component id keeps its capitals, as the desktop entry's name has them.
    ! grep -E '^[EWIP]: ' /tmp/appstream | grep -v cid-contains-uppercase-letter \
        | grep -v 'unknown-tag developer\$' || { echo 'appstreamcli finds more'; exit 1; }
    for icon in 16x16/apps/org.oxilc.OxilC.png 32x32/apps/org.oxilc.OxilC.png \
        48x48/apps/org.oxilc.OxilC.png scalable/apps/org.oxilc.OxilC.svg; do
        test -s usr/share/icons/hicolor/\$icon || { echo \"no icon \$icon\"; exit 1; }
    done
    # (groff writes its warnings to standard error, apart from the page.)
    LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l usr/share/man/man1/oxilc.1.gz \
        >/tmp/manual 2>/tmp/manual-warnings
    test ! -s /tmp/manual-warnings || { cat /tmp/manual-warnings; exit 1; }
    grep -q QT_QPA_PLATFORM /tmp/manual || { echo 'the manual page lacks the environment'; exit 1; }
    zcat usr/share/doc/oxilc/changelog.Debian.gz | head -n 1 | grep -qF \"(\$version)\"
    zcat usr/share/doc/oxilc/changelog.gz | grep -q '^## OxilC '
    grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
        usr/share/doc/oxilc/copyright"

step "autopkgtest"
run_inside autopkgtest /build/first "autopkgtest $package ./source -- null"

# The packages leave with the build root.
rm -rf "$work/debs" && mkdir -p "$work/debs"
(cd "$root/build/first" && cp -- "${debs[@]}" "$work/debs/")
tear_down_root

step "piuparts: install, remove and purge in a fresh $release root"
# piuparts's own minimal root (debootstrap's minbase), as a tarball that mmdebstrap makes.
mmdebstrap --quiet --variant=minbase --keyring=/usr/share/keyrings/debian-archive-keyring.gpg \
    "$release" "$work/minbase.tar.gz" "deb $mirror $release main" \
    || fail "mmdebstrap could not make piuparts's root"
# apt's debconf step (dpkg-preconfigure) leaves its working folder, tmp.ci, behind on Debian 13
# once any package it installs has a debconf script, as the dependencies do; Debian 12's
# piuparts does not know the folder yet, and it is no file of the package's.
piuparts --basetgz="$work/minbase.tar.gz" --distribution="$release" --mirror="$mirror" \
    --ignore=/var/cache/debconf/tmp.ci/ \
    --no-upgrade-test "$work/debs/$(basename "$package")" >"$logs/piuparts.log" 2>&1 \
    || { tail -n 60 "$logs/piuparts.log"; fail "piuparts (the whole log: $logs/piuparts.log)"; }
grep 'PASS: Installation and purging test' "$logs/piuparts.log"
rm -f "$work/minbase.tar.gz"

step "passed"
