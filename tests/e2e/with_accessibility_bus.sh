#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The OxilC developers
# Runs a command as a screen-reader user's session would: its own Xvfb server, a D-Bus session
# bus and the AT-SPI accessibility bus, with Qt's accessibility bridge switched on. With
# OXILC_A11Y_X=none the command brings its own display (a desktop's compositor) and chooses the
# platform itself.
#
# Usage: with_accessibility_bus.sh <command> [argument...]
set -euo pipefail

if [ -z "${OXILC_A11Y_X:-}" ]; then
    export OXILC_A11Y_X=1
    exec xvfb-run --auto-servernum --server-args="-screen 0 800x600x24" "$0" "$@"
fi
if [ -z "${OXILC_A11Y_BUS:-}" ]; then
    export OXILC_A11Y_BUS=1
    # The accessibility bus's launcher, which the session bus may start itself, puts the bus's
    # socket in XDG_RUNTIME_DIR, or else in a folder that every session of the user shares,
    # where a session that ends removes the socket of another that runs beside it: so a folder
    # of this session's own, in the session bus's environment too.
    XDG_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR
    exec dbus-run-session -- "$0" "$@"
fi

/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
trap 'kill $launcher 2>/dev/null || true; rm -rf "$XDG_RUNTIME_DIR"' EXIT
# The bus is ready once the launcher has published its address on the session bus.
bus_ready() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1
}
source "$(dirname "$0")/await.sh"
if ! await 10 bus_ready; then
    echo "FAIL: the accessibility bus did not appear within 10 s" >&2
    exit 1
fi

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
[ "$OXILC_A11Y_X" = none ] || export QT_QPA_PLATFORM=xcb
"$@"
