#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The OxilC developers
# The digit table is made from Unicode data at least as new as the installed Unicode data
# (Debian's unicode-data): where the installed data is newer, the table lacks the digits that the
# newer Unicode versions added, and is to be made anew from it.
#
# Usage: digit_table_current_test.sh TABLE DERIVED_AGE
#   TABLE: engine/unicode_digits.inc; DERIVED_AGE: the installed DerivedAge.txt, whose first line
#   names the Unicode version of the data beside it, as scripts/make_unicode_digits.py reads it.
set -euo pipefail
table=$1 ages=$2

made_from=$(sed -n 's/^inline constexpr char version\[\] = "\([0-9.]*\)";$/\1/p' "$table")
installed=$(sed -n '1s/^# DerivedAge-\([0-9.]*\)\.txt.*$/\1/p' "$ages")
[ -n "$made_from" ] || { echo "FAIL: $table names no Unicode version" >&2; exit 1; }
[ -n "$installed" ] || { echo "FAIL: $ages names no Unicode version" >&2; exit 1; }

older=$(printf '%s\n%s\n' "$made_from" "$installed" | sort -V | head -n 1)
if [ "$made_from" != "$installed" ] && [ "$older" = "$made_from" ]; then
    echo "FAIL: the digit table $table is made from Unicode $made_from, older than the installed" \
        "Unicode data's $installed; make it anew:" \
        "python3 scripts/make_unicode_digits.py $(dirname "$ages")/UnicodeData.txt" >&2
    exit 1
fi
echo "PASS: the digit table's Unicode $made_from is as new as the installed data's $installed"
