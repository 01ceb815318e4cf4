#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The OxilC developers
# The Windows resource script compiles with MinGW-w64's resource compiler, and what it compiles
# to holds the icon and the version record as the project gives them.
#
# Usage: windows_resources_test.sh WINDRES RC_FILE WORK_DIR "MAJOR, MINOR, PATCH, TWEAK" VERSION
set -euo pipefail
windres=$1 script=$2 work=$3 numbers=$4 version=$5

rm -rf "$work" && mkdir -p "$work"
"$windres" -i "$script" -O res -o "$work/oxilc.res"
# Read back as a resource script, as windres writes one.
"$windres" -i "$work/oxilc.res" -J res -O rc -o "$work/readback.rc"

status=0
expect() {
    grep -qF -- "$1" "$work/readback.rc" || { echo "FAIL: the compiled resources lack: $1" >&2; status=1; }
}
expect "RT_GROUP_ICON"
expect "FILEVERSION $numbers"
expect "PRODUCTVERSION $numbers"
expect "VALUE \"FileVersion\", \"$version\""
expect "VALUE \"ProductVersion\", \"$version\""
expect "BLOCK \"040904B0\""
exit $status
