#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The OxilC developers
#
# Debian's gates for OxilC's package on one release, as Debian's builders and archive checks
# take a package, in one fresh root of that release; with --suite, the project's whole suite
# after them, in the same root and the package's own build tree:
#  1. the source package, made from the sources (packaging/build-deb.sh --source-only);
#  2. a fresh minimal root of the release (mmdebstrap's minbase), kept as a tarball for step 8;
#  3. apt-get build-dep as root, then dpkg-buildpackage as an ordinary user with parallel=2, which
#     runs the engine's and the build's tests; the compiler warns of nothing, blhc finds nothing;
#  4. a second build from another folder gives the same binary packages, byte for byte;
#  5. lintian (pedantic) finds no error or warning in the source or the binary package;
#  6. what the binary package holds: the program without a run path and hardened, the desktop
#     entry, the metainfo, the icons, the manual page, the changelogs, no catalogue file;
#  7. autopkgtest against the package just built;
#  8. piuparts, from the tarball of step 2: the package installs with what it depends on, is
#     removed and purged, and leaves no file behind;
#  9. with --suite: the tests' packages (install-deps.sh --tests), then the package's build tree
#     configured with the project's own tests, built and tested; the engine with clang and libc++
#     (Cross.libcxx); the build with clang and its tests (the clang preset).
# Whatever happens, the root is torn down. apt's downloads are kept in a pool beside the work
# folder, shared by the releases and the next run.
#
# Usage (as root): debian_package_test.sh <bookworm | trixie | sid> <work folder> [--suite]
set -euo pipefail
release=$1 work=$(realpath -m "$2") suite=${3:-}
cd "$(dirname "$0")/../.."
fail() { echo "FAIL ($release): $*" >&2; exit 1; }
step() { echo "== $release: $* ($((SECONDS - started)) s)"; }
started=$SECONDS
source tests/debian_root.sh

root=$work/root
archives=$work/apt-archives
pool=$(dirname "$work")/apt-pool
logs=$work/logs
trap 'tear_down_root; keep_downloads' EXIT
rm -rf "$logs" && mkdir -p "$logs"

step "the source package"
bash packaging/build-deb.sh --source-only "$work/source" >"$logs/source.log" 2>&1 \
    || { cat "$logs/source.log"; fail "the source package could not be made"; }
dsc=$(echo "$work"/source/oxilc_*.dsc)
[ -f "$dsc" ] || fail "no .dsc in $work/source"
name=$(basename "$dsc")

step "a fresh minimal $release root"
make_root "$release" "$work/minbase.tar.gz"
# Debian's builders build as a user of their own (sid's minimal root may lack useradd).
inside_online / "apt-get update -q >/dev/null && { command -v useradd >/dev/null \
    || apt-get install -y -q passwd >/dev/null; } && useradd --create-home builder" \
    || fail "no build user"
for folder in first other; do
    mkdir -p "$root/build/$folder"
    cp "$work"/source/oxilc_* "$root/build/$folder/"
done
chroot "$root" chown -R builder: /build

# Each step inside writes its log, and only fails by its exit status.
run_inside() {
    local what=$1 folder=$2 command=$3
    inside "$folder" "$command" >"$logs/$what.log" 2>&1 || {
        tail -n 60 "$logs/$what.log"
        fail "$what failed (the whole log: $logs/$what.log)"
    }
}
run_online() {
    local what=$1 folder=$2 command=$3
    inside_online "$folder" "$command" >"$logs/$what.log" 2>&1 || {
        tail -n 60 "$logs/$what.log"
        fail "$what failed (the whole log: $logs/$what.log)"
    }
}
run_as_builder() {
    local what=$1 folder=$2 command=$3
    inside "$folder" "runuser -u builder -- env HOME=/home/builder \
        DEB_BUILD_OPTIONS=parallel=2 bash -c '$command'" >"$logs/$what.log" 2>&1 || {
        tail -n 60 "$logs/$what.log"
        fail "$what failed (the whole log: $logs/$what.log)"
    }
}

step "apt-get build-dep"
run_online build-dep /build/first "apt-get install -y -q dpkg-dev \
    && runuser -u builder -- dpkg-source -x $name source && apt-get build-dep -y -q ./source"
grep -E '^(ii|hi) ' <(inside / "dpkg -l") | awk '{ print $2 " " $3 }' >"$logs/build-packages.txt"

step "dpkg-buildpackage as an ordinary user, with the tests"
run_as_builder build /build/first/source "dpkg-buildpackage -us -uc"
mapfile -t debs < <(cd "$root/build/first" && ls -- *.deb)
echo "built: ${debs[*]}"
grep -E '^[0-9]+% tests passed' "$logs/build.log" || fail "the build ran no tests"
# The project's code builds without a warning from the release's compiler (the project's own
# builds turn them into errors).
! grep -E '^[^ ]+:[0-9]+:[0-9]+: warning: ' "$logs/build.log" \
    || fail "the compiler warns in the package build"

step "blhc"
# With what the installed package's tests depend on, as autopkgtest runs without the network
# (apart from the program itself, all but the first entry of each Depends field).
run_online tools /build "apt-get install -y -q --no-install-recommends blhc lintian \
    desktop-file-utils appstream man-db devscripts autopkgtest binutils \
    \$(sed -n 's/^Depends: [^,]*,//p' first/source/debian/tests/control | tr -d ,)"
cp "$logs/build.log" "$root/build/build.log"
inside /build "blhc --all build.log" >"$logs/blhc.txt" 2>&1 || true
# (blhc names what it finds one line each, and says nothing of a clean log.)
[ ! -s "$logs/blhc.txt" ] || { cat "$logs/blhc.txt"; fail "blhc finds faults in the build log"; }

step "a second build from another folder"
run_as_builder build-again /build/other "dpkg-source -x $name elsewhere && cd elsewhere \
    && DEB_BUILD_OPTIONS=\"nocheck parallel=2\" dpkg-buildpackage -us -uc -b"
for deb in "${debs[@]}"; do
    cmp "$root/build/first/$deb" "$root/build/other/$deb" \
        || fail "$deb differs between the builds in two folders"
done

step "lintian"
inside /build/first "lintian --pedantic --display-info --display-experimental *.changes" \
    >"$logs/lintian.txt" 2>&1 || true
cat "$logs/lintian.txt"
# Debian 12's and 13's lintian know policy up to 4.6.2 and 4.7.2; the package follows 4.7.4,
# the newest that unstable's lintian knows.
case $release in bookworm) known='4\.6\.2' ;; trixie) known='4\.7\.2' ;; *) known='none' ;; esac
findings=$(grep -E '^[EW]: ' "$logs/lintian.txt" \
    | grep -vxE "W: oxilc source: newer-standards-version 4\.7\.4 \(current is $known\)" || true)
[ -z "$findings" ] || fail "lintian reports errors or warnings: $findings"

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
    # (groff writes its warnings to standard error, apart from the page.) In the C locale,
    # characters beyond ASCII show as their code points.
    for locale in C.UTF-8 C; do
        LC_ALL=\$locale MANWIDTH=80 man --warnings -l usr/share/man/man1/oxilc.1.gz \
            >/tmp/manual 2>/tmp/manual-warnings
        test ! -s /tmp/manual-warnings || { cat /tmp/manual-warnings; exit 1; }
        grep -q QT_QPA_PLATFORM /tmp/manual || { echo 'the manual page lacks the environment'; exit 1; }
    done
    grep -q 'U+0661' /tmp/manual || { echo 'the manual page loses characters in the C locale'; exit 1; }
    zcat usr/share/doc/oxilc/changelog.Debian.gz | head -n 1 | grep -qF \"(\$version)\"
    zcat usr/share/doc/oxilc/changelog.gz | grep -q '^## OxilC '
    grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
        usr/share/doc/oxilc/copyright"

step "autopkgtest"
run_inside autopkgtest /build/first "autopkgtest $package ./source -- null"

step "piuparts: install, remove and purge in the fresh root's copy"
rm -rf "$work/debs" && mkdir -p "$work/debs"
(cd "$root/build/first" && cp -- "${debs[@]}" "$work/debs/")
# apt's debconf step (dpkg-preconfigure) leaves its working folder, tmp.ci, behind on Debian 13
# once any package it installs has a debconf script, as the dependencies do; Debian 12's
# piuparts does not know the folder yet, and it is no file of the package's.
piuparts --basetgz="$work/minbase.tar.gz" --distribution="$release" --mirror="$mirror" \
    --ignore=/var/cache/debconf/tmp.ci/ \
    --no-upgrade-test "$work/debs/$(basename "$package")" >"$logs/piuparts.log" 2>&1 \
    || { tail -n 60 "$logs/piuparts.log"; fail "piuparts (the whole log: $logs/piuparts.log)"; }
grep 'PASS: Installation and purging test' "$logs/piuparts.log"
rm -f "$work/minbase.tar.gz"

if [ "$suite" = --suite ]; then
    step "the tests' packages"
    run_online test-packages /build/first/source "bash scripts/install-deps.sh --tests \
        && dpkg-query -W -f='\${Status}\n' | grep -c ' installed$'"
    echo "$(tail -n 1 "$logs/test-packages.log") packages installed"
    # The suite runs as root, as on the machine: the desktops' tests make users of their own.
    step "the project's own tests in the package's build tree"
    build=$(cd "$root/build/first/source" && ls -d obj-*)
    inside /build/first/source "CI=true cmake -DOXILC_PROJECT_TESTS=ON $build \
        && cmake --build $build && ctest --test-dir $build --output-on-failure --no-tests=error \
        --timeout 300 -j 2" | tee "$logs/suite.log" || fail "the project's own tests"
    # libc++'s build keeps to one job, so it goes while the other roots and the machine's own
    # steps still use the other core; the clang workflow, with a job for each core, comes last.
    step "the engine with clang and libc++"
    inside /build/first/source "cmake --preset cross >/dev/null \
        && ctest --preset cross -R '^Cross\.libcxx$'" | tee "$logs/libcxx.log" \
        || fail "the engine with clang and libc++"
    step "clang's build and its tests"
    inside /build/first/source "CI=true cmake --workflow --preset clang" | tee "$logs/clang.log" \
        || fail "the clang build or its tests"
fi

step "passed"
