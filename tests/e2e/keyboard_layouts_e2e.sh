#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The OxilC developers
# End to end, as people on other keyboard layouts type: starts the real oxilc on its own Xvfb
# server and, on each layout, presses the physical keys by keycode, as a person on that layout
# presses them (Shift where the layout puts the digit on the Shift level), so that the layout
# decides what each key types: Latin, Persian, Devanagari, Bengali, Myanmar and Arabic digits,
# and the Persian point and times signs. Reads the readout through Ctrl+C and the clipboard.
#
# Usage: keyboard_layouts_e2e.sh <oxilc> <artifact folder>
set -euo pipefail
oxilc=$1 artifacts=$2
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$artifacts"

if [ -z "${OXILC_E2E_INSIDE:-}" ]; then
    export OXILC_E2E_INSIDE=1
    exec xvfb-run --auto-servernum --server-args="-screen 0 800x600x24" "$0" "$@"
fi

# What the screen showed when it failed, for the CI's artifacts.
fail() {
    echo "FAIL: $*" >&2
    xwd -root -silent >"$artifacts/keyboard-layouts-failure.xwd" || true
    exit 1
}
# (Plain shellcheck leaves sourced files out; shellcheck -x reads this one.)
# shellcheck source=SCRIPTDIR/await.sh disable=SC1091
source "$here/await.sh"
# shellcheck source=SCRIPTDIR/x11_readout.sh disable=SC1091
source "$here/x11_readout.sh"
# (The system's Python, which has python3-xlib.)
press() { /usr/bin/python3 "$here/press_keycodes.py" "$@"; }

# The keys go to the window that has the focus.
start_window "$oxilc"

# Ctrl+C: Control, keycode 37, and the key of C, 54.
copy() { press 37+54; }

# Keycodes: Escape 9; the number row's 1, 2, 3, 5 and 6 are 10, 11, 12, 14 and 15; Shift 50;
# the keypad's + 86 and Enter 104. Where each layout puts its digits, from its xkb symbols file:
# on the plain level on all but the French AZERTY, which has them on the Shift level. The last
# column tells whether the key of C types a Latin c on the plain level (Myanmar's is on AltGr).
#   name | setxkbmap's arguments | keys for Escape 1 2 + 3 Enter | what they type | Latin c
layouts=(
    "us|us|9 10 11 86 12 104|12+3|yes"
    "de|de|9 10 11 86 12 104|12+3|yes"
    "fr|fr|9 50+10 50+11 86 50+12 104|12+3|yes"
    "ir|ir|9 10 11 86 12 104|۱۲+۳|no"
    "af|af|9 10 11 86 12 104|۱۲+۳|no"
    "in|in|9 10 11 86 12 104|१२+३|no"
    "bd|bd|9 10 11 86 12 104|১২+৩|no"
    "np|np|9 10 11 86 12 104|१२+३|no"
    "mm|mm|9 10 11 86 12 104|၁၂+၃|no"
    "ara(digits)|ara -variant digits|9 10 11 86 12 104|١٢+٣|no"
)
# Presses the keys on a layout and expects the readout to show the last argument.
#   name | setxkbmap's arguments | keys | what they type | Latin c | expected readout
type_on_layout() {
    local name=$1 keys=$3 text=$4 latin_c=$5 expected=$6
    local -a layout chords
    read -r -a layout <<<"$2"
    read -r -a chords <<<"$keys"
    setxkbmap "${layout[@]}" || fail "$name: setxkbmap ${layout[*]} failed"
    press --types "$text" "${chords[@]}" \
        || fail "$name: the keys are not where this test takes them to be"
    # Qt takes Ctrl+C from a Latin c on the key of C, on the layout in use or another one in the
    # keymap. Set alone, a layout without one has none, so Ctrl+C would not copy: people on such a
    # layout keep a Latin one beside it, and the test switches to that before reading the readout.
    [ "$latin_c" = yes ] || setxkbmap us || fail "$name: setxkbmap us failed"
    await 10 readout_is "$expected" copy \
        || fail "$name: $text, typed as keycodes $keys, shows '$shown', not $expected"
}

names=()
for row in "${layouts[@]}"; do
    IFS='|' read -r name layout keys text latin_c <<<"$row"
    type_on_layout "$name" "$layout" "$keys" "$text" "$latin_c" 15
    names+=("$name")
done

# The Persian point and times signs on their Shift levels: 1 ٫ 5 × 2 and the keypad's Enter.
type_on_layout ir ir "9 10 50+12 14 50+15 11 104" "۱٫۵×۲" no 3

echo "PASS: 1 2 keypad+ 3 keypad-Enter, pressed on the physical keys, shows 15 on ${names[*]}; 1 ٫ 5 × 2 keypad-Enter shows 3 on ir"
