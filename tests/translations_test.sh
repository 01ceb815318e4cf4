#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The OxilC developers
# Every language's catalogue is complete for the code as it stands: lupdate brings a copy of
# each .ts file up to date with the window's sources and the engine's texts for the window (a
# message new in the code arrives unfinished, one gone from it stays behind as vanished), and
# lrelease must then report every message translated, none unfinished, none ignored, each with
# its translator's note. The desktop entry and the metainfo speak every language too.
#
# Usage: translations_test.sh <lupdate> <lrelease> <ui source folder> <packaging folder>
#                             <lupdate's -tr-function-alias> <engine source> <language>...
set -euo pipefail

lupdate=$1 lrelease=$2 sources=$3 packaging=$4 alias=$5 engine=$6
shift 6
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failed=0
for language in "$@"; do
    ts="$sources/translations/oxilc_$language.ts"
    if [ ! -f "$ts" ]; then
        echo "FAIL: $language has no catalogue $ts"
        failed=1
        continue
    fi
    cp "$ts" "$work/"
    copy="$work/oxilc_$language.ts"
    "$lupdate" -silent -locations none -extensions cpp,h -tr-function-alias "$alias" \
        -I "$sources/.." "$sources" "$engine" -ts "$copy" \
        >/dev/null 2>"$work/lupdate.log" || { cat "$work/lupdate.log"; exit 1; }
    report=$("$lrelease" "$copy" -qm "$work/oxilc_$language.qm")
    if ! grep -q "(\([0-9]*\) finished and 0 unfinished)" <<<"$report" \
        || grep -q "Ignored\|Dropped" <<<"$report"; then
        # (lrelease's "Updating ..." line says nothing of what failed.)
        echo "FAIL: $language: $(grep -v '^Updating' <<<"$report")"
        failed=1
    fi
    # A complete catalogue is already as lupdate writes it, so that bringing the catalogues up to
    # date changes no byte of it.
    if ! grep -q 'type="\(unfinished\|vanished\|obsolete\)"' "$copy" && ! cmp -s "$ts" "$copy"; then
        echo "FAIL: $language: the catalogue is not as lupdate writes it (update_translations would change it):"
        diff "$ts" "$copy" | head -n 10 || true
        failed=1
    fi
    # Each message tells its translator where it shows (a "//:" note in the code).
    if [ "$(grep -c '<message' "$copy")" != "$(grep -c '<extracomment>' "$copy")" ]; then
        echo "FAIL: $language: a message without a note on where it shows:"
        awk '/<message/ { source = ""; note = 0 } /<source>/ { source = $0 }
             /<extracomment>/ { note = 1 } /<\/message>/ && !note { print source }' "$copy"
        failed=1
    fi
    if grep -q 'type="\(unfinished\|vanished\|obsolete\)"' "$copy"; then
        echo "FAIL: $language: messages left to do:"
        grep -B2 'type="\(unfinished\|vanished\|obsolete\)"' "$copy" | grep "<source>" || true
        failed=1
    fi
    for key in Name GenericName Comment Keywords; do
        grep -q "^$key\[$language\]=." "$packaging/org.oxilc.OxilC.desktop" \
            || { echo "FAIL: the desktop entry has no ${key}[$language]"; failed=1; }
    done
    for element in name summary p; do
        grep -q "<$element xml:lang=\"$language\">" "$packaging/org.oxilc.OxilC.metainfo.xml.in" \
            || { echo "FAIL: the metainfo has no <$element xml:lang=\"$language\">"; failed=1; }
    done
done
[ "$failed" -eq 0 ] && echo "PASS: $# languages, every message, the desktop entry and the metainfo translated"
exit "$failed"
