#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The OxilC developers
# A Wayland compositor that takes the connection and never answers keeps the program from
# starting no longer than its probe waits: with WAYLAND_DISPLAY naming such a socket and an X
# server at hand, the window opens through X11 as where no compositor answers at all.
#
# Usage: silent_compositor_e2e.sh <oxilc>
set -euo pipefail
oxilc=$1

if [ -z "${OXILC_E2E_INSIDE:-}" ]; then
    export OXILC_E2E_INSIDE=1
    exec xvfb-run --auto-servernum --server-args="-screen 0 800x600x24" "$0" "$@"
fi
fail() { echo "FAIL: $*" >&2; exit 1; }
source "$(dirname "$0")/await.sh"
source "$(dirname "$0")/x11_readout.sh"

XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
socket=$XDG_RUNTIME_DIR/wayland-silent
# The silent compositor: it accepts every connection, keeps it open and reads nothing; it ends
# once the test has, whichever way the test ends.
python3 -c '
import os, socket, sys
parent = os.getppid()
server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
server.bind(sys.argv[1])
server.listen(8)
server.settimeout(0.5)
held = []
while os.getppid() == parent:
    try:
        held.append(server.accept()[0])
    except socket.timeout:
        pass
' "$socket" &
silent=$!
trap 'kill $silent 2>/dev/null || true; rm -rf "$XDG_RUNTIME_DIR"' EXIT
await 5 test -S "$socket" || fail "the silent compositor did not start"

export WAYLAND_DISPLAY=wayland-silent
started=$SECONDS
start_window "$oxilc"
# (start_window's own trap ends the program; this one ends the compositor too.)
trap 'kill $pid $silent 2>/dev/null || true; rm -rf "$XDG_RUNTIME_DIR"' EXIT
echo "PASS: the window opened through X11 in $((SECONDS - started)) s beside a compositor that never answers"
