#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The OxilC developers
"""Presses physical keys by their X keycodes through XTEST, as a person's fingers press them:
what each key types is left to the keyboard layout in force, not chosen by the test.

Usage: press_keycodes.py [--types TEXT] CHORD...

A chord is keycodes joined by "+": all but the last are held down, in order, while the last is
pressed, then let go in the reverse order ("50+12" is Shift and the key of 3 on the number row).
With --types, the chords must first be found to type TEXT on the layout in force, or nothing is
pressed and the exit status is 1: a layout that is not what the caller takes it to be shows as
itself, not as a fault of the program. A chord that holds keys other than Shift, and a key with
no character (Escape, the keypad's Enter), type nothing there.
"""
import sys
import time

from Xlib import X, display
from Xlib.ext import xtest

SHIFT_KEYCODES = {50, 62}
# Long enough for a program to see each press as a key of its own, as typing is.
PAUSE = 0.04


def character(keysym):
    """The character that a keysym types, or "" for a key that types none."""
    if 0x20 <= keysym <= 0x7E or 0xA0 <= keysym <= 0xFF:  # Latin-1 keysyms are their code points
        return chr(keysym)
    if 0x1000100 <= keysym <= 0x110FFFF:  # keysyms named by a code point
        return chr(keysym - 0x1000000)
    if 0xFFAA <= keysym <= 0xFFB9:  # the keypad's * + , - . / and 0 to 9
        return chr(keysym - 0xFF80)
    return ""


def typed_text(connection, chords):
    text = ""
    for chord in chords:
        *held, key = chord
        if all(code in SHIFT_KEYCODES for code in held):
            # The core protocol's first two keysyms of a key are its first group's plain and
            # Shift levels.
            text += character(connection.keycode_to_keysym(key, 1 if held else 0))
    return text


def main(arguments):
    expected = None
    if arguments[:1] == ["--types"]:
        expected, arguments = arguments[1], arguments[2:]
    if not arguments:
        sys.exit(__doc__)
    chords = [[int(code) for code in argument.split("+")] for argument in arguments]

    connection = display.Display()
    if expected is not None:
        typed = typed_text(connection, chords)
        if typed != expected:
            print(f"press_keycodes: keycodes {' '.join(arguments)} type {typed!r} on this "
                  f"layout, not {expected!r}", file=sys.stderr)
            return 1
    for chord in chords:
        for code in chord:
            xtest.fake_input(connection, X.KeyPress, code)
            connection.sync()
            time.sleep(PAUSE)
        for code in reversed(chord):
            xtest.fake_input(connection, X.KeyRelease, code)
            connection.sync()
        time.sleep(PAUSE)
    connection.close()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
