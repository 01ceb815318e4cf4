#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The OxilC developers
# The platform choice against a Wayland compositor of the test's own, beside an X server:
#   silent       the compositor takes the connection and never answers; the program's probe
#                waits no longer than a second, and the window opens through X11, as where no
#                compositor answers at all;
#   full         the compositor has stopped taking connections, and its queue of them is full:
#                the probe waits no longer than a second for the connection either, and the
#                window opens through X11 as for a silent one;
#   decorating   the compositor offers server-side decorations, so the program asks for Qt's
#                Wayland platform, but Qt has only its X11 platform at hand (as where
#                qt6-wayland, only recommended, is not installed): the window opens through X11;
#   handed       the compositor starts the program with a connection of its own, the descriptor
#                that WAYLAND_SOCKET names: the program asks nothing on it and leaves it to Qt,
#                which has only its X11 platform at hand again.
#
# Usage: fake_compositor_e2e.sh silent|full|decorating|handed <oxilc> <Qt's X11 platform plugin>
set -euo pipefail
mode=$1 oxilc=$2 xcb_plugin=$3

if [ -z "${OXILC_E2E_INSIDE:-}" ]; then
    export OXILC_E2E_INSIDE=1
    exec xvfb-run --auto-servernum --server-args="-screen 0 800x600x24" "$0" "$@"
fi
fail() { echo "FAIL ($mode): $*" >&2; exit 1; }
source "$(dirname "$0")/await.sh"
source "$(dirname "$0")/x11_readout.sh"

XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
socket=$XDG_RUNTIME_DIR/wayland-fake
# The compositor: it accepts every connection and keeps it open. Silent or handed, it reads
# nothing; decorating, it answers a registry request with one global, the decoration manager,
# and a sync request with its callback's done event, in the protocol's wire format; full, it
# fills its queue of connections (one, with a backlog of none) and accepts none. Its socket
# takes its name only when it is ready. It ends once the test has, whichever way the test ends.
/usr/bin/python3 -c '
import os, socket, struct, sys, time
mode, path = sys.argv[1], sys.argv[2]
parent = os.getppid()
server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
server.bind(path + ".new")
if mode == "full":
    server.listen(0)
    queued = []
    while True:
        queued.append(socket.socket(socket.AF_UNIX, socket.SOCK_STREAM))
        queued[-1].setblocking(False)
        try:
            queued[-1].connect(path + ".new")
        except BlockingIOError:
            break
    os.rename(path + ".new", path)
    while os.getppid() == parent:
        time.sleep(0.5)
    sys.exit()
server.listen(8)
server.settimeout(0.5)
os.rename(path + ".new", path)

def message(target, opcode, payload):
    return struct.pack("=II", target, (8 + len(payload)) << 16 | opcode) + payload

def text(value):
    data = value.encode() + b"\0"
    return struct.pack("=I", len(data)) + data + b"\0" * (-len(data) % 4)

held = []
while os.getppid() == parent:
    try:
        client = server.accept()[0]
    except socket.timeout:
        continue
    held.append(client)
    if mode != "decorating":
        continue
    client.settimeout(0.5)
    pending = b""
    while os.getppid() == parent:
        try:
            data = client.recv(4096)
        except socket.timeout:
            continue
        if not data:
            break
        pending += data
        while len(pending) >= 8:
            target, word = struct.unpack("=II", pending[:8])
            size, opcode = word >> 16, word & 0xFFFF
            if len(pending) < size:
                break
            body, pending = pending[8:size], pending[size:]
            if target != 1:
                continue
            (new_id,) = struct.unpack("=I", body[:4])
            if opcode == 1:  # wl_display.get_registry: wl_registry.global
                client.sendall(message(new_id, 0, struct.pack("=I", 1)
                                       + text("zxdg_decoration_manager_v1") + struct.pack("=I", 1)))
            elif opcode == 0:  # wl_display.sync: wl_callback.done, wl_display.delete_id
                client.sendall(message(new_id, 0, struct.pack("=I", 0))
                               + message(1, 1, struct.pack("=I", new_id)))
' "$mode" "$socket" &
compositor=$!
trap 'kill $compositor 2>/dev/null || true; rm -rf "$XDG_RUNTIME_DIR"' EXIT
await 5 test -S "$socket" || fail "the compositor did not start"

export WAYLAND_DISPLAY=wayland-fake
if [ "$mode" = decorating ] || [ "$mode" = handed ]; then
    # Qt's platform plugins as an installation without qt6-wayland has them, X11's alone: a copy
    # of the program whose qt.conf gives Qt a plugin folder of the test's own instead of its own.
    mkdir -p "$XDG_RUNTIME_DIR/bin" "$XDG_RUNTIME_DIR/plugins/platforms"
    ln -s "$xcb_plugin" "$XDG_RUNTIME_DIR/plugins/platforms/"
    printf '[Paths]\nPlugins = %s\n' "$XDG_RUNTIME_DIR/plugins" >"$XDG_RUNTIME_DIR/bin/qt.conf"
    cp "$oxilc" "$XDG_RUNTIME_DIR/bin/oxilc"
    oxilc=$XDG_RUNTIME_DIR/bin/oxilc
fi
program=$oxilc
if [ "$mode" = handed ]; then
    # The compositor's start of a program: a socket pair, whose one end it keeps (here a process
    # of its own does, until the program ends) and whose other end the program finds in
    # WAYLAND_SOCKET. The launcher becomes the program, so that start_window sees the program's
    # own process; it leaves the descriptor's number and the socket's inode in a file first.
    handed=$XDG_RUNTIME_DIR/handed
    cat >"$XDG_RUNTIME_DIR/bin/launch" <<EOF
#!/usr/bin/python3
import os, socket, sys, time
kept, given = socket.socketpair()
if os.fork() == 0:
    given.close()
    parent = os.getppid()
    while os.getppid() == parent:
        time.sleep(0.5)
    sys.exit()
kept.close()
given.set_inheritable(True)
with open("$handed", "w") as report:
    report.write(f"{given.fileno()} {os.fstat(given.fileno()).st_ino}\n")
os.environ["WAYLAND_SOCKET"] = str(given.fileno())
os.execv("$oxilc", ["$oxilc"])
EOF
    chmod +x "$XDG_RUNTIME_DIR/bin/launch"
    program=$XDG_RUNTIME_DIR/bin/launch
fi
started=$SECONDS
start_window "$program"
# (start_window's own trap ends the program; this one ends the compositor too.)
trap 'kill $pid $compositor 2>/dev/null || true; rm -rf "$XDG_RUNTIME_DIR"' EXIT
if [ "$mode" = handed ]; then
    read -r number inode <"$handed"
    held=$(readlink "/proc/$pid/fd/$number" || true)
    [ "$held" = "socket:[$inode]" ] \
        || fail "descriptor $number, handed over as socket:[$inode], is now '$held'"
fi
echo "PASS ($mode): the window opened through X11 in $((SECONDS - started)) s"
