#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The OxilC developers
"""Proves with Orca that a German user hears the window in German: starts Orca as orca_e2e.py
does, starts oxilc under LANG=de_DE.UTF-8, focuses its window, reads in Orca's log that it spoke
the German title, then moves the focus with real Shift+Tab key presses (XTEST) from "0" back to
CE and reads that Orca spoke the key's German name, "Eingabe löschen". (Orca speaks only where
the focus comes to rest when it moves faster than Orca speaks, so the keys passed on the way
may go unsaid.)

Run inside with_accessibility_bus.sh. Usage: orca_language_e2e.py <oxilc> <artifact folder>
"""
import os
import subprocess
import sys

import pyatspi

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from orca_e2e import line_count, spoken, start_orca, stop_orca  # noqa: E402
from screen_reader_e2e import application, descendants, wait_for  # noqa: E402

# From "0", Shift+Tab visits the point key, %, =, /, X, -, + and then CE.
STEPS_TO_CLEAR_ENTRY = 8


def german_window(pid):
    # Once mapped, as a window must be to take the focus.
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid), "--name",
                            "^Oxil-Rechner"], capture_output=True, text=True).stdout.split()
    return found[0] if found else None


def focused_key(app):
    """The name of the key that has the focus, or None."""
    return next((node.name for node in descendants(app)
                 if node.getRole() == pyatspi.ROLE_PUSH_BUTTON
                 and node.getState().contains(pyatspi.STATE_FOCUSED)), None)


def main():
    oxilc, artifacts = sys.argv[1], sys.argv[2]
    os.makedirs(artifacts, exist_ok=True)
    log = os.path.join(artifacts, "orca-debug-de.log")
    german = {key: value for key, value in os.environ.items()
              if key not in ("LANGUAGE", "LC_ALL", "LC_MESSAGES")}
    german["LANG"] = "de_DE.UTF-8"
    orca = None
    program = None
    try:
        orca = start_orca(log)
        program = subprocess.Popen([oxilc], env=german)
        app = wait_for("OxilC in the accessibility tree", application, 40)
        window = wait_for("the window with its German title", lambda: german_window(program.pid))
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True, timeout=10)
        wait_for("Orca saying the German title",
                 lambda: next((s for s in spoken(log, 0) if "Oxil-Rechner" in s), None), 20)
        before = line_count(log)
        for _ in range(STEPS_TO_CLEAR_ENTRY):
            left = wait_for("a key with the focus", lambda: focused_key(app))
            subprocess.run(["xdotool", "key", "shift+Tab"], check=True, timeout=10)
            wait_for(f"the focus to move on from the key {left!r}",
                     lambda: True if focused_key(app) not in (None, left) else None)
        said = wait_for("Orca saying \"Eingabe löschen\"",
                        lambda: next((s for s in spoken(log, before) if "Eingabe löschen" in s),
                                     None), 20)
        print(f"on the CE key Orca said {said}")
        print("PASS: under LANG=de_DE.UTF-8 Orca speaks the window's title and a key's name in German")
    finally:
        if program is not None:
            program.terminate()
            program.wait(10)
        if orca is not None:
            stop_orca(orca)


if __name__ == "__main__":
    main()
