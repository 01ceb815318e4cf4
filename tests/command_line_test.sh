#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The OxilC developers
# oxilc --help and --version answer on standard output with status 0, and nothing on standard
# error, without a display; where the answer cannot be written (a full disk, a closed output, a
# pipe whose reader has gone) they end with 1 and say why on standard error, as coreutils do.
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
echo "PASS: --help and --version answer, and name a write error"
