#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The OxilC developers
# The installed package's command-line test (packaging/debian/tests/command-line) takes the
# program's version for every form a Debian version of it can have, and no other version: it
# runs against a stand-in oxilc that says "OxilC 1.00" and a stand-in dpkg-query that gives the
# package's version.
#
# Usage: autopkgtest_version_test.sh <the command-line test>
set -euo pipefail
test_script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

mkdir "$work/bin"
cat >"$work/bin/oxilc" <<'EOF'
#!/bin/sh
case $1 in
--version) echo "OxilC 1.00" ;;
--help) echo "Usage: oxilc [options]" ;;
esac
EOF
chmod +x "$work/bin/oxilc"

# package version | taken | what it is
cases="1.00-1|yes|the first Debian revision
1:1.00-3|yes|an epoch
1.00+dfsg-1|yes|a repacked upstream tarball
1.00+dfsg1-1~bpo12+1|yes|a backport of a repack
1.00~rc1-1|yes|a pre-release, sorting before the release
1.00|yes|a native version, without a Debian revision
1.01-1|no|another release
1.0-1|no|a shorter version
1.000-1|no|a version that only starts with the program's
2:11.00-1|no|an epoch in front of another release"

while IFS='|' read -r version taken intent; do
    printf '#!/bin/sh\nprintf %%s %q\n' "$version" >"$work/bin/dpkg-query"
    chmod +x "$work/bin/dpkg-query"
    result=no
    if PATH="$work/bin:$PATH" bash "$test_script" >"$work/out" 2>&1; then result=yes; fi
    if [ "$result" != "$taken" ]; then
        echo "FAIL: $intent ($version): taken '$result', expected '$taken': $(cat "$work/out")" >&2
        failures=$((failures + 1))
    fi
done <<<"$cases"
[ "$failures" -eq 0 ] || exit 1
echo "PASS: the command-line test takes the program's version in every Debian form, and no other"
