#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The OxilC developers
# Makes the Debian package and checks it as a distribution would: its name, its dependencies,
# lintian (pedantic), its desktop files, the copyright file, changelog and manual page, the
# hardening of the packaged binary, and that neither the built nor the packaged binary has a
# run path. Then, unpacked into a scratch folder, the program answers --help and --version
# without a display and starts on the offscreen platform.
#
# Usage: package_test.sh <build folder> <scratch folder> <version>
set -euo pipefail
build=$1 scratch=$2 version=$3
fail() { echo "FAIL: $*" >&2; exit 1; }
source "$(dirname "$0")/e2e/await.sh"

rm -rf "$scratch" && mkdir -p "$scratch"
(cd "$build" && cpack -B "$scratch/out" >/dev/null)
package="$scratch/out/oxilc_${version}_$(dpkg --print-architecture).deb"
[ -f "$package" ] || fail "no $package; made: $(ls "$scratch/out")"

depends=$(dpkg-deb -f "$package" Depends)
for library in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6; do
    grep -q "$library" <<<"$depends" || fail "Depends lacks $library: $depends"
done

[ "$(dpkg-deb -f "$package" Recommends)" = "qt6-wayland, qt6-translations-l10n" ] || fail "Recommends: $(dpkg-deb -f "$package" Recommends)"

# The program's catalogues are inside it: the package holds no file of translations.
! dpkg-deb -c "$package" | grep -q '\.qm$' || fail "catalogues outside the program"

# Pedantic lintian: notes and pedantic hints are shown, errors and warnings fail.
lintian --pedantic --info "$package" 2>/dev/null | tee "$scratch/lintian.txt"
! grep -qE '^[EW]: ' "$scratch/lintian.txt" || fail "lintian reports errors or warnings"

root="$scratch/root"
dpkg-deb -x "$package" "$root"

doc="$root/usr/share/doc/oxilc"
grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    "$doc/copyright" || fail "copyright is not machine-readable"
grep -q '/usr/share/common-licenses/GPL-3' "$doc/copyright" || fail "copyright names no licence text"
zcat "$doc/changelog.gz" >"$scratch/changelog"
changelog_version=$(dpkg-parsechangelog -l "$scratch/changelog" -S Version)
[ "$changelog_version" = "$version" ] || fail "changelog is at $changelog_version, not $version"
# (groff's warnings go to standard error, apart from the page, whose text may say "warning".)
manual=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$root/usr/share/man/man1/oxilc.1.gz" \
    2>"$scratch/manual-warnings")
grep -q 'QT_QPA_PLATFORM' <<<"$manual" || fail "the manual page lacks the environment: $manual"
[ ! -s "$scratch/manual-warnings" ] \
    || fail "the manual page does not format cleanly: $(cat "$scratch/manual-warnings")"

# Stack protection, PIE and full RELRO must be there; fortification depends on which libc
# calls the compiler could check, so it is only shown. (hardening-check ends with 1 when any
# check says no, fortification's included.)
checks=$(hardening-check "$root/usr/bin/oxilc") || [ $? -eq 1 ] || fail "hardening-check did not run"
echo "$checks"
for check in 'Position Independent Executable' 'Stack protected' 'Read-only relocations' \
             'Immediate binding'; do
    grep -q "^ $check: yes" <<<"$checks" || fail "hardening-check: $check is not yes"
done

# --help and --version need neither a display nor a platform: none is set here.
for option in --help --version; do
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 10 "$root/usr/bin/oxilc" $option \
        >"$scratch/out.txt" 2>"$scratch/err.txt" || status=$?
    [ $status -eq 0 ] || fail "oxilc $option ended with status $status: $(cat "$scratch/err.txt")"
    [ ! -s "$scratch/err.txt" ] || fail "oxilc $option wrote to standard error: $(cat "$scratch/err.txt")"
    [ -s "$scratch/out.txt" ] || fail "oxilc $option printed nothing"
done
grep -qx "OxilC $version" <(head -n 1 "$scratch/out.txt") || fail "--version: $(cat "$scratch/out.txt")"
desktop-file-validate "$root/usr/share/applications/org.oxilc.OxilC.desktop"
appstreamcli validate --no-net --pedantic "$root/usr/share/metainfo/org.oxilc.OxilC.metainfo.xml" \
    || fail "the metainfo does not validate"
for icon in 16x16/apps/org.oxilc.OxilC.png 32x32/apps/org.oxilc.OxilC.png \
            48x48/apps/org.oxilc.OxilC.png scalable/apps/org.oxilc.OxilC.svg; do
    [ -s "$root/usr/share/icons/hicolor/$icon" ] || fail "no icon $icon"
done

# Neither binary searches a run path: an empty entry would mean the working directory.
for binary in "$build/ui/oxilc" "$root/usr/bin/oxilc"; do
    dynamic=$(readelf -d "$binary") || fail "readelf cannot read $binary"
    paths=$(sed -n '/(RPATH)\|(RUNPATH)/p' <<<"$dynamic")
    [ -z "$paths" ] || fail "$binary has a run path: $paths"
done

# The offscreen platform shows no window to look for from outside; the program has started once
# it waits for events, which Qt's event loop does in poll and nothing before it does.
QT_QPA_PLATFORM=offscreen "$root/usr/bin/oxilc" & pid=$!
waits_for_events() { [[ $(cat "/proc/$pid/wchan" 2>/dev/null) == *poll* ]]; }
ended() { ! kill -0 $pid 2>/dev/null; }
waits_or_ended() { waits_for_events || ended; }
await 30 waits_or_ended \
    || fail "the unpacked program waits for no events after 30 s (it waits in '$(cat "/proc/$pid/wchan")')"
if ended; then
    status=0
    wait $pid || status=$?
    fail "the unpacked program ended with status $status"
fi
kill $pid
wait $pid 2>/dev/null || true
echo "PASS: $(basename "$package") installs, validates and starts"
