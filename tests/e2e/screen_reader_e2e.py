#!/usr/bin/python3
"""End to end as a screen-reader user: finds the running oxilc in the AT-SPI tree, presses keys
through their accessible actions by name and reads the readout's accessible name.

Run inside with_accessibility_bus.sh. Usage: screen_reader_e2e.py <oxilc>
"""
import subprocess
import sys
import time

import pyatspi


def wait_for(what, find, seconds=15):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = find()
        if found is not None:
            return found
        time.sleep(0.1)
    sys.exit(f"FAIL: {what} did not appear")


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


def press(app, name):
    button = find(app, pyatspi.ROLE_PUSH_BUTTON, name)
    if button is None:
        sys.exit(f"FAIL: no key named {name!r}")
    action = button.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("Press"))
    time.sleep(0.3)  # the button animates its click


def readout(app):
    for child in descendants(app):
        if child.description == "Readout":
            return child.name
    sys.exit("FAIL: no readout")


def main():
    # Wake the registry before the program starts, so that it sees the program register.
    wait_for("the accessibility registry",
             lambda: True if pyatspi.Registry.getDesktop(0) is not None else None)
    program = subprocess.Popen([sys.argv[1]])
    try:
        app = wait_for("OxilC in the accessibility tree", application)
        frame = wait_for("the calculator window",
                         lambda: find(app, pyatspi.ROLE_FRAME)
                         or find(app, pyatspi.ROLE_WINDOW))
        print("window:", frame.name)

        for key in ["1", "2", "Plus", "3", "Equals"]:
            press(app, key)
        if readout(app) != "15":
            sys.exit(f"FAIL: 1 2 + 3 = reads {readout(app)!r}, not '15'")

        for key in ["Clear", "6", "Divide", "0", "Equals"]:
            press(app, key)
        box = wait_for("the warning box", lambda: find(app, pyatspi.ROLE_ALERT)
                       or find(app, pyatspi.ROLE_DIALOG))
        if box.name != "OxilC Error:":
            sys.exit(f"FAIL: the box is titled {box.name!r}")
        texts = [c.name for c in descendants(box) if c.getRole() == pyatspi.ROLE_LABEL]
        if "Can't divide by zero" not in texts:
            sys.exit(f"FAIL: the box says {texts!r}")
        # A key pressed through its action while the box is open changes nothing.
        press(app, "9")
        if readout(app) != "0.":
            sys.exit(f"FAIL: a key reached the engine behind the box: {readout(app)!r}")
        ok = find(box, pyatspi.ROLE_PUSH_BUTTON, "OK")
        ok.queryAction().doAction(0)
        wait_for("the box to close",
                 lambda: True if find(app, pyatspi.ROLE_ALERT) is None
                 and find(app, pyatspi.ROLE_DIALOG) is None else None)
        time.sleep(0.3)
        if readout(app) != "6.":
            sys.exit(f"FAIL: after the warning the readout reads {readout(app)!r}, not '6.'")
        print("PASS: 1 2 + 3 = reads 15; 6 / 0 = warns, is answered, and reads 6.")
    finally:
        program.terminate()
        program.wait(10)


if __name__ == "__main__":
    main()
