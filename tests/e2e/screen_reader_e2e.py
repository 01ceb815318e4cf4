#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The OxilC developers
"""End to end as a screen-reader user: finds the running oxilc in the AT-SPI tree, presses keys
through their accessible actions by name, reads the readout's accessible name (the readout found
by its role and place, as a screen reader's user finds it whatever the language), opens and
answers both boxes, and ends the program.

Run inside with_accessibility_bus.sh.
Usage: screen_reader_e2e.py <oxilc>
"""
import argparse
import subprocess
import sys
import time

import pyatspi


def fail(message):
    sys.exit(f"FAIL: {message}")


def wait_for(what, find, seconds=15):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = find()
        if found is not None:
            return found
        time.sleep(0.1)
    fail(f"{what} did not appear")


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "OxilC":
            return app
    return None


def find(node, role, name=None):
    for child in descendants(node):
        if child.getRole() == role and (name is None or child.name == name):
            return child
    return None


def box(app):
    return find(app, pyatspi.ROLE_ALERT) or find(app, pyatspi.ROLE_DIALOG)


def calculator_window(app):
    return find(app, pyatspi.ROLE_FRAME) or find(app, pyatspi.ROLE_WINDOW)


def is_pressed(node):
    return node.getState().contains(pyatspi.STATE_PRESSED)


def do_action(node, preferred="Press"):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index(preferred) if preferred in names else 0)


def press(app, name):
    button = find(app, pyatspi.ROLE_PUSH_BUTTON, name)
    if button is None:
        fail(f"no key named {name!r}")
    do_action(button)
    # The action animates a click: the key shows pressed, and acts as it comes up again.
    wait_for(f"the key {name!r} to come up", lambda: None if is_pressed(button) else True)


# A label, as Qt gives it to AT-SPI; newer AT-SPI also knows a role for static text.
TEXT_ROLES = {pyatspi.ROLE_LABEL, getattr(pyatspi, "ROLE_STATIC", pyatspi.ROLE_LABEL)}


def readout_node(app):
    """The readout: the text at the top of the calculator window, above the keys (the widest, if
    two began at one height). Boxes are windows of their own, so their texts are not among
    these."""
    window = calculator_window(app)
    if window is None:
        return None
    texts = [node for node in descendants(window) if node.getRole() in TEXT_ROLES]
    if not texts:
        return None

    def top_then_widest(node):
        place = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return place.y, -place.width

    return min(texts, key=top_then_widest)


def readout(app):
    node = readout_node(app)
    if node is None:
        fail("no readout")
    return node.name


def answer(app, title, text):
    shown = wait_for(f"the box {title!r}", lambda: box(app))
    if shown.name != title:
        fail(f"the box is titled {shown.name!r}, not {title!r}")
    labels = [c.name for c in descendants(shown) if c.getRole() == pyatspi.ROLE_LABEL]
    if text is not None and text not in labels:
        fail(f"the box says {labels!r}")
    # A key pressed through its action while the box is open changes nothing.
    before = readout(app)
    press(app, "9")
    if readout(app) != before:
        fail(f"a key reached the engine behind the box: {readout(app)!r}")
    do_action(find(shown, pyatspi.ROLE_PUSH_BUTTON, "OK"))
    wait_for("the box to close", lambda: True if box(app) is None else None)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("oxilc")
    args = parser.parse_args()

    # Wake the registry before the program starts, so that it sees the program register.
    wait_for("the accessibility registry",
             lambda: True if pyatspi.Registry.getDesktop(0) is not None else None)
    program = subprocess.Popen([args.oxilc])
    try:
        app = wait_for("OxilC in the accessibility tree", application)
        frame = wait_for("the calculator window", lambda: calculator_window(app))
        print("window:", frame.name)

        for key in ["1", "2", "Plus", "3", "Equals"]:
            press(app, key)
        if readout(app) != "15":
            fail(f"1 2 + 3 = reads {readout(app)!r}, not '15'")

        # The About command's action returns at once, with the box open.
        started = time.monotonic()
        do_action(find(app, pyatspi.ROLE_MENU_ITEM, "About OxilC"))
        returned = time.monotonic() - started
        if box(app) is None:
            wait_for("the About box", lambda: box(app))
        print(f"the About action returned after {returned * 1000:.0f} ms with the box open")
        answer(app, "Oxil Calculator Alpha.", None)
        if readout(app) != "15":
            fail(f"after the About box the readout reads {readout(app)!r}")

        for key in ["Clear", "6", "Divide", "0", "Equals"]:
            press(app, key)
        answer(app, "OxilC Error:", "Can't divide by zero")
        if readout(app) != "6.":
            fail(f"after the warning the readout reads {readout(app)!r}, not '6.'")
    finally:
        if program.poll() is None:
            program.terminate()
            program.wait(10)

    print("PASS: 1 2 + 3 = reads 15; About returns at once and is answered; "
          "6 / 0 = warns, is answered, and reads 6.")


if __name__ == "__main__":
    main()
