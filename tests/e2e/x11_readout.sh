# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The OxilC developers
# Sourced by the end-to-end tests on an X server of their own (after await.sh, with a fail
# function): starting the program and reading its readout as a person can, through Ctrl+C and
# the clipboard.

# Starts the program $1 in English and waits for its window, mapped (which it must be to take the
# focus) and focused (the shortcuts Ctrl+C and Ctrl+V act only in the active window); leaves
# the program's process in $pid and the window in $window, and ends the program on exit.
start_window() {
    unset QT_QPA_PLATFORM
    export LANG=C.UTF-8 LC_ALL=C.UTF-8
    "$1" &
    pid=$!
    # (Set for the whole script, where $pid lives.)
    # shellcheck disable=SC2064
    trap "kill $pid 2>/dev/null || true" EXIT
    # (A time-out fails the pipeline; the empty answer says what went wrong.)
    window=$(timeout 20 xdotool search --sync --onlyvisible \
        --name '^Oxil Calculator \(Alpha Release\)\.$' | head -n 1 || true)
    [ -n "$window" ] || fail "the window did not appear"
    timeout 10 xdotool windowfocus --sync "$window" || fail "the window did not take the keyboard focus"
}

# The clipboard holds a text of the test's own before each copy, so that a copy shows as a
# change; whatever it holds must be there before the next step. (xclip keeps the clipboard from
# a process of its own, which may take it only after the command has returned.)
marker="nothing copied yet"
clipboard() { timeout 5 xclip -o -selection clipboard 2>/dev/null; }
# (Both sides as a command's output, without trailing newlines.)
clipboard_holds() { [ "$(clipboard)" = "$(printf '%s' "$1")" ]; }
clipboard_changed() {
    local text
    text=$(clipboard) && [ "$text" != "$marker" ]
}
put_in_clipboard() {
    # (xclip stays behind to serve the clipboard; its output goes nowhere, so that a caller's
    # command substitution does not wait for it to end.)
    printf '%s' "$1" | xclip -selection clipboard >/dev/null 2>&1
    await 5 clipboard_holds "$1" || fail "xclip did not take the clipboard"
}

# Whether the readout shows $1, copied by the command that follows it (one that presses
# Ctrl+C); what it shows is left in $shown.
readout_is() {
    local expected=$1
    shift
    put_in_clipboard "$marker"
    "$@"
    await 5 clipboard_changed || { shown="(Ctrl+C copied nothing)" && return 1; }
    shown=$(clipboard) && [ "$shown" = "$expected" ]
}
