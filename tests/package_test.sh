#!/usr/bin/env bash
# Makes the Debian package, checks its name, its dependencies and its desktop files, unpacks it
# into a scratch folder, checks that neither the built nor the packaged binary has a run path,
# and starts the program from there on the offscreen platform.
#
# Usage: package_test.sh <build folder> <scratch folder>
set -euo pipefail
build=$1 scratch=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$scratch" && mkdir -p "$scratch"
(cd "$build" && cpack -B "$scratch/out" >/dev/null)
package="$scratch/out/oxilc_1.00_$(dpkg --print-architecture).deb"
[ -f "$package" ] || fail "no $package; made: $(ls "$scratch/out")"

depends=$(dpkg-deb -f "$package" Depends)
for library in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6; do
    grep -q "$library" <<<"$depends" || fail "Depends lacks $library: $depends"
done

[ "$(dpkg-deb -f "$package" Recommends)" = "qt6-wayland, qt6-translations-l10n" ] || fail "Recommends: $(dpkg-deb -f "$package" Recommends)"

# The program's catalogues are inside it: the package holds no file of translations.
! dpkg-deb -c "$package" | grep -q '\.qm$' || fail "catalogues outside the program"

root="$scratch/root"
dpkg-deb -x "$package" "$root"
desktop-file-validate "$root/usr/share/applications/org.oxilc.OxilC.desktop"
appstreamcli validate --no-net --pedantic "$root/usr/share/metainfo/org.oxilc.OxilC.metainfo.xml" >/dev/null \
    || appstreamcli validate --no-net "$root/usr/share/metainfo/org.oxilc.OxilC.metainfo.xml"
for icon in 16x16/apps/org.oxilc.OxilC.png 32x32/apps/org.oxilc.OxilC.png \
            48x48/apps/org.oxilc.OxilC.png scalable/apps/org.oxilc.OxilC.svg; do
    [ -s "$root/usr/share/icons/hicolor/$icon" ] || fail "no icon $icon"
done

# Neither binary searches a run path: an empty entry would mean the working directory.
for binary in "$build/ui/oxilc" "$root/usr/bin/oxilc"; do
    paths=$(readelf -d "$binary" | grep -E '\((RPATH|RUNPATH)\)' || true)
    [ -z "$paths" ] || fail "$binary has a run path: $paths"
done

QT_QPA_PLATFORM=offscreen "$root/usr/bin/oxilc" & pid=$!
sleep 2
kill -0 $pid 2>/dev/null || { wait $pid; fail "the unpacked program ended with status $?"; }
kill $pid
wait $pid 2>/dev/null || true
echo "PASS: $(basename "$package") installs, validates and starts"
