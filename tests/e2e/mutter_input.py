#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The OxilC developers
"""Types keys and clicks through mutter's own input, as a keyboard and a mouse on a GNOME
desktop do: mutter's remote desktop service makes a virtual keyboard and pointer, and mutter
sends what they do to the window that it has given the focus, or to its own key bindings
(Alt+Tab). Keys typed into XWayland with XTEST would reach the X input focus without passing
through mutter.

Usage: mutter_input.py keys KEY...      KEY: a digit, plus, Return, Escape, F10, or a chord of
                                        them with alt+ or super+ (alt+Tab)
       mutter_input.py hold KEY SECONDS presses KEY, and releases it SECONDS later
       mutter_input.py click X Y        a left click at X, Y on the desktop
Runs on the session bus that mutter serves.
"""
import sys
import time

from gi.repository import Gio, GLib

SERVICE = "org.gnome.Mutter.RemoteDesktop"
KEYSYMS = {
    "plus": 0x2B,
    "Return": 0xFF0D,
    "Escape": 0xFF1B,
    "Tab": 0xFF09,
    "F10": 0xFFC7,
    "alt": 0xFFE9,
    "super": 0xFFEB,
    "shift": 0xFFE1,
}
BUTTON_LEFT = 0x110  # BTN_LEFT, as evdev numbers it
PAUSE = 0.05


def keysym(name):
    if len(name) == 1 and name.isdigit():
        return ord(name)
    if name not in KEYSYMS:
        sys.exit(f"mutter_input: no keysym for {name!r}")
    return KEYSYMS[name]


class Session:
    def __init__(self):
        self.bus = Gio.bus_get_sync(Gio.BusType.SESSION)
        reply = self.call("/org/gnome/Mutter/RemoteDesktop", "", "CreateSession", None)
        self.path = reply.unpack()[0]
        self.call(self.path, ".Session", "Start", None)
        # The virtual devices exist once the session has started. The first key of a new
        # virtual keyboard was lost in every run here (1 2 + 3 Enter read 5), so a Shift tap,
        # which the calculator ignores, goes first.
        time.sleep(0.2)
        self.key("shift")

    def call(self, path, interface, method, parameters):
        return self.bus.call_sync(SERVICE, path, SERVICE + interface, method, parameters, None,
                                  Gio.DBusCallFlags.NONE, 5000, None)

    def notify(self, method, *values, signature):
        self.call(self.path, ".Session", method, GLib.Variant(signature, values))
        time.sleep(PAUSE)

    def key(self, chord, held=0.0):
        names = chord.split("+")
        for name in names:
            self.notify("NotifyKeyboardKeysym", keysym(name), True, signature="(ub)")
        time.sleep(held)
        for name in reversed(names):
            self.notify("NotifyKeyboardKeysym", keysym(name), False, signature="(ub)")

    def click(self, x, y):
        # Without a screen cast stream there is only relative motion: the pointer first goes
        # far up and left, where the screen's edge stops it at 0, 0, and then to the point.
        self.notify("NotifyPointerMotionRelative", -100000.0, -100000.0, signature="(dd)")
        self.notify("NotifyPointerMotionRelative", float(x), float(y), signature="(dd)")
        self.notify("NotifyPointerButton", BUTTON_LEFT, True, signature="(ib)")
        self.notify("NotifyPointerButton", BUTTON_LEFT, False, signature="(ib)")

    def stop(self):
        self.call(self.path, ".Session", "Stop", None)


def main():
    command, *rest = sys.argv[1:]
    session = Session()
    try:
        if command == "keys":
            for chord in rest:
                session.key(chord)
        elif command == "hold":
            session.key(rest[0], float(rest[1]))
        elif command == "click":
            session.click(int(rest[0]), int(rest[1]))
        else:
            sys.exit(f"mutter_input: unknown command {command!r}")
    finally:
        session.stop()


if __name__ == "__main__":
    main()
