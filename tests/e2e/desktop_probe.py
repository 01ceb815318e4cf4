#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The OxilC developers
"""Reads the running oxilc over AT-SPI for the desktop tests, as a screen reader would, and
waits for what it is asked to see. Run inside with_accessibility_bus.sh.

Usage: desktop_probe.py window            waits for the window; prints its title
       desktop_probe.py size              prints the window's width and height
       desktop_probe.py readout [TEXT [SECONDS]]
                                          prints what the readout reads, once it reads TEXT if
                                          given (exit status 1 if it does not within SECONDS, 10)
       desktop_probe.py readout-place     prints the readout's x, y, width and height within the window
       desktop_probe.py box [TITLE]       waits for a box (titled TITLE) to open; prints its title
       desktop_probe.py nobox             waits until no box is open
"""
import sys
import time

import pyatspi

from screen_reader_e2e import application, box, calculator_window, fail, readout_node, wait_for


def readout_text(app):
    node = readout_node(app)
    return node.name if node else None


def main():
    command, *rest = sys.argv[1:]
    app = wait_for("OxilC in the accessibility tree", application, 30)
    frame = wait_for("the calculator window", lambda: calculator_window(app), 30)
    if command == "window":
        print(frame.name)
    elif command == "size":
        print(*frame.queryComponent().getSize())
    elif command == "readout":
        expected = rest[0] if rest else None
        deadline = time.monotonic() + (float(rest[1]) if len(rest) > 1 else 10)
        text = readout_text(app)
        while expected is not None and text != expected and time.monotonic() < deadline:
            time.sleep(0.1)
            text = readout_text(app)
        print(text)
        sys.exit(0 if expected is None or text == expected else 1)
    elif command == "readout-place":
        # Both places as the program knows them, so that the difference holds even where the
        # program has a wrong idea of where its window is.
        place = readout_node(app).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        origin = frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        print(place.x - origin.x, place.y - origin.y, place.width, place.height)
    elif command == "box":
        shown = wait_for("a box", lambda: box(app))
        if rest and shown.name != rest[0]:
            fail(f"the box is titled {shown.name!r}, not {rest[0]!r}")
        print(shown.name)
    elif command == "nobox":
        wait_for("the box to close", lambda: True if box(app) is None else None)
    else:
        fail(f"unknown command {command!r}")


if __name__ == "__main__":
    main()
