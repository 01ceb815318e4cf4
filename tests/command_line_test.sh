#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The OxilC developers
# oxilc --help and --version answer on standard output with status 0, and nothing on standard
# error, without a display; where the answer cannot be written (a full disk, a closed output, a
# pipe whose reader has gone) they end with 1 and say why on standard error, as coreutils do.
# The help is written in the character encoding of the user's locale, with a "?" for each
# character that the encoding lacks.
#
# Usage: command_line_test.sh <oxilc>
set -euo pipefail
oxilc=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$oxilc" "$@"; }

for option in --help --version; do
    status=0
    run "$option" >"$work/out" 2>"$work/err" || status=$?
    if [ "$status" -ne 0 ] || [ ! -s "$work/out" ] || [ -s "$work/err" ]; then
        fail "oxilc $option: status $status, error output '$(cat "$work/err")'"
    fi

    [ -w /dev/full ] || { echo "SKIP: no /dev/full"; exit 77; }
    status=0
    run "$option" >/dev/full 2>"$work/err" || status=$?
    [ "$status" -eq 1 ] || fail "oxilc $option >/dev/full ended with $status"
    [ "$(cat "$work/err")" = "oxilc: write error: No space left on device" ] \
        || fail "oxilc $option >/dev/full said '$(cat "$work/err")'"

    status=0
    run "$option" >&- 2>"$work/err" || status=$?
    [ "$status" -eq 1 ] || fail "oxilc $option with standard output closed ended with $status"
    [ "$(cat "$work/err")" = "oxilc: write error: Bad file descriptor" ] \
        || fail "oxilc $option with standard output closed said '$(cat "$work/err")'"

    # A pipe whose reader has gone, as in (sleep 1; oxilc --help) | true, without the race: the
    # only reader, a descriptor that reads and writes, closes before the program starts.
    mkfifo "$work/pipe"
    exec {reader}<>"$work/pipe"
    exec {writer}>"$work/pipe"
    exec {reader}<&-
    status=0
    run "$option" 1>&"$writer" 2>"$work/err" || status=$?
    exec {writer}>&-
    rm "$work/pipe"
    [ "$status" -eq 1 ] || fail "oxilc $option into a pipe without a reader ended with $status"
    [ "$(cat "$work/err")" = "oxilc: write error: Broken pipe" ] \
        || fail "oxilc $option into a pipe without a reader said '$(cat "$work/err")'"
done

# The C locale's character set, ASCII; and one of eight bits, in a locale made for this test
# alone (Debian's locales package has the definitions; localedef's status 1 only says that it
# warned).
ascii=$(env LC_ALL=C "$oxilc" --help) || fail "oxilc --help under C failed"
grep -qxF -- "  * x X ? ?: X (multiply)" <<<"$ascii" || fail "--help in ASCII: $ascii"
localedef -i en_US -f ISO-8859-15 "$work/en_US.ISO-8859-15" >/dev/null 2>&1 || true
[ -e "$work/en_US.ISO-8859-15/LC_CTYPE" ] \
    || { echo "SKIP: localedef cannot make en_US.ISO-8859-15"; exit 77; }
latin9=$(env LOCPATH="$work" LC_ALL=en_US.ISO-8859-15 "$oxilc" --help | iconv -f ISO-8859-15 -t UTF-8) \
    || fail "oxilc --help under en_US.ISO-8859-15 failed"
for line in "  0 to 9, and the digits of every other script (? ? ? ...): the digits" \
    "  * x X × ?: X (multiply)"; do
    grep -qxF -- "$line" <<<"$latin9" || fail "--help in ISO-8859-15 lacks '$line': $latin9"
done
echo "PASS: --help and --version answer, name a write error, and speak the locale's encoding"
