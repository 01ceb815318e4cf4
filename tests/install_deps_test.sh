#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The OxilC developers
# scripts/install-deps.sh takes its options in any order, and with --check installs nothing
# wherever --check stands: it runs against stand-ins for apt-get and apt-mark that write down
# each call, so nothing is installed.
#
# Usage: install_deps_test.sh <source folder>
set -euo pipefail
sources=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

mkdir "$work/bin"
# apt-get: a simulation (-s) answers that one package would be installed; anything else is
# written down as an install.
cat >"$work/bin/apt-get" <<'EOF'
#!/bin/sh
for argument; do
    if [ "$argument" = -s ]; then
        echo "Inst stand-in-package (1.0 Debian:13)"
        exit 0
    fi
done
echo "apt-get $*" >>"$CALLS"
EOF
cat >"$work/bin/apt-mark" <<'EOF'
#!/bin/sh
echo "apt-mark $*" >>"$CALLS"
EOF
printf '#!/bin/sh\nexit 0\n' >"$work/bin/sudo"
chmod +x "$work/bin/"*

# options | exit status | installs | what it is
cases="--check|1|no|the build set, checked
--check --engine|1|no|check before the set
--engine --check|1|no|check after the set
--tests --check|1|no|check after a larger set
--package|0|yes|the package set, installed
--engine --tests|2|no|two sets
--engine --engine|2|no|one set twice
--checks|2|no|an option it does not know"

while IFS='|' read -r options status installs intent; do
    : >"$work/calls"
    result=0
    # (The options are words.)
    # shellcheck disable=SC2086
    CALLS=$work/calls PATH="$work/bin:$PATH" bash "$sources/scripts/install-deps.sh" $options \
        >"$work/out" 2>&1 || result=$?
    [ "$result" -eq "$status" ] || fail "$intent ($options): status $result, not $status: $(cat "$work/out")"
    installed=no
    if grep -q ' install\| build-dep\| satisfy' "$work/calls"; then installed=yes; fi
    [ "$installed" = "$installs" ] || fail "$intent ($options): installs '$installed', not '$installs': $(cat "$work/calls")"
done <<<"$cases"
[ "$failures" -eq 0 ] || exit 1
echo "PASS: install-deps takes its options in any order, and installs nothing with --check"
