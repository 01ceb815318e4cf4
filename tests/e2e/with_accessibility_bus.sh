#!/usr/bin/env bash
# Runs a command as a screen-reader user's session would: its own Xvfb server, a D-Bus session
# bus and the AT-SPI accessibility bus, with Qt's accessibility bridge switched on. With
# OXILC_A11Y_X=none the command brings its own display (Weston) and chooses the platform itself.
#
# Usage: with_accessibility_bus.sh <command> [argument...]
set -euo pipefail

if [ -z "${OXILC_A11Y_X:-}" ]; then
    export OXILC_A11Y_X=1
    exec xvfb-run --auto-servernum --server-args="-screen 0 800x600x24" "$0" "$@"
fi
if [ -z "${OXILC_A11Y_BUS:-}" ]; then
    export OXILC_A11Y_BUS=1
    exec dbus-run-session -- "$0" "$@"
fi

# The accessibility bus's socket goes under XDG_RUNTIME_DIR, or else into the home folder, where
# every session of the same user would meet on one bus: a folder of this session's own keeps a
# screen reader from finding another run's program.
runtime=$(mktemp -d)
export XDG_RUNTIME_DIR=$runtime
/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
trap 'kill $launcher 2>/dev/null || true; rm -rf "$runtime"' EXIT
# The bus is ready once the launcher has published its address on the session bus.
for _ in $(seq 100); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1 && break
    sleep 0.1
done

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
[ "$OXILC_A11Y_X" = none ] || export QT_QPA_PLATFORM=xcb
"$@"
