#!/usr/bin/env bash
# End to end on Wayland: Weston's headless backend with XWayland, a D-Bus session and the AT-SPI
# bus. First the program as it starts on such a desktop, left to choose its platform: Weston
# draws no decorations, so the window goes through XWayland, framed by Weston by its own hints;
# keys and both boxes over AT-SPI, a maximize request that must change nothing, and a close
# request that ends it with 0. Then the program as a native Wayland window: keys and boxes over
# AT-SPI, and its app_id read off the protocol log.
#
# Usage: wayland_e2e.sh <oxilc> <send_close_request> <artifact folder>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
oxilc=$1 close_request=$2 artifacts=$3
mkdir -p "$artifacts"

if [ -z "${OXILC_WAYLAND_INSIDE:-}" ]; then
    export OXILC_WAYLAND_INSIDE=1 OXILC_A11Y_X=none
    exec bash "$here/with_accessibility_bus.sh" bash "$0" "$@"
fi

fail() { echo "FAIL: $*" >&2; exit 1; }

XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
socket=oxilc-e2e-$$
rm -f "$artifacts/weston.log" # Weston adds to a log that is there
weston --backend=headless-backend.so --socket="$socket" --idle-time=0 --xwayland \
    --log="$artifacts/weston.log" & weston=$!
trap 'kill $weston 2>/dev/null || true; rm -rf "$XDG_RUNTIME_DIR"' EXIT
display=
for _ in $(seq 100); do
    display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$artifacts/weston.log" 2>/dev/null | head -n 1 || true)
    [ -S "$XDG_RUNTIME_DIR/$socket" ] && [ -n "$display" ] && break
    sleep 0.1
done
[ -n "$display" ] || fail "Weston did not start with XWayland"
export WAYLAND_DISPLAY=$socket DISPLAY=$display
unset QT_QPA_PLATFORM

echo "== left to choose, through XWayland on $DISPLAY"
/usr/bin/python3 "$here/screen_reader_e2e.py" "$oxilc" --maximize --close-request "$close_request"

echo "== a native Wayland window"
QT_QPA_PLATFORM=wayland /usr/bin/python3 "$here/screen_reader_e2e.py" "$oxilc" \
    --app-id-log "$artifacts/wayland-client.log"
