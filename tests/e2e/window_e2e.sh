#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The OxilC developers
# End to end, as a user: starts the real oxilc on its own Xvfb server, clicks keys at their
# centres, types them and pastes a number, reads the result through Ctrl+C and the clipboard,
# checks the window's properties, keeps a screenshot, then closes the window with a close request
# and expects exit status 0.
#
# Usage: window_e2e.sh <oxilc> <send_close_request> <artifact folder>
set -euo pipefail
oxilc=$1 close_request=$2 artifacts=$3
mkdir -p "$artifacts"

if [ -z "${OXILC_E2E_INSIDE:-}" ]; then
    export OXILC_E2E_INSIDE=1
    exec xvfb-run --auto-servernum --server-args="-screen 0 800x600x24" "$0" "$@"
fi

fail() { echo "FAIL: $*" >&2; exit 1; }
source "$(dirname "$0")/await.sh"
source "$(dirname "$0")/x11_readout.sh"

start_window "$oxilc"

properties=$(xprop -id "$window")
grep -q 'WM_NAME(STRING) = "Oxil Calculator (Alpha Release)."' <<<"$properties" || fail "title"
grep -q '_NET_WM_WINDOW_TYPE(ATOM) = _NET_WM_WINDOW_TYPE_NORMAL' <<<"$properties" \
    || fail "not a normal window, which window managers give the keyboard focus"
# The window names its desktop entry, so task bars find the entry's icon and group the window
# with its launcher: the WM_CLASS instance is the entry's name and its StartupWMClass.
entry=$(dirname "$0")/../../packaging/org.oxilc.OxilC.desktop
wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ "$wm_class" = "$(basename "$entry" .desktop)" ] || fail "StartupWMClass '$wm_class' is not the entry's name"
grep -q "WM_CLASS(STRING) = \"$wm_class\", \"OxilC\"" <<<"$properties" \
    || fail "WM_CLASS: $(grep WM_CLASS <<<"$properties")"
# No maximize or minimize in the hints that window managers read (Motif functions and
# decorations); openbox alone shows the buttons anyway.
read -r _ functions decorations _ < <(sed -n 's/^_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = //p' <<<"$properties" | tr -d ,)
(( (functions & 0x19) == 0 && (decorations & 0x61) == 0 )) \
    || fail "the Motif hints offer maximize or minimize: $functions $decorations"
minimum=$(sed -n 's/.*program specified minimum size: //p' <<<"$properties")
maximum=$(sed -n 's/.*program specified maximum size: //p' <<<"$properties")
{ [ -n "$minimum" ] && [ "$minimum" = "$maximum" ]; } || fail "resizable: min '$minimum' max '$maximum'"

copy() { xdotool key --window "$window" ctrl+c; }

# The client area is the bottom 218 x 203 pixels; the menu bar stands above it. (The X server
# hands the clicks on in order, so each goes as soon as the last is sent.)
height=$(xdotool getwindowgeometry --shell "$window" | sed -n 's/^HEIGHT=//p')
[[ $height =~ ^[0-9]+$ ]] || fail "no height for the window: '$height'"
top=$((height - 203))
declare -A centre=([1]="16 140" [2]="47 140" [3]="80 140" [+]="200 68" [=]="200 188")
for key in 1 2 + 3 =; do
    read -r x y <<<"${centre[$key]}"
    xdotool mousemove --window "$window" "$x" $((top + y)) click 1
done

await 10 readout_is 15 copy || fail "1 2 + 3 = shows '$shown', not 15"

# The same on the keyboard: Escape clears, digits and "+" are typed, Enter is "=".
xdotool key --window "$window" Escape
xdotool type --window "$window" --delay 40 "12+3"
xdotool key --window "$window" Return
await 10 readout_is 15 copy || fail "typing 12+3 Enter shows '$shown', not 15"

# A number pasted with Ctrl+V, then "*2" and the keypad's Enter.
put_in_clipboard $' 4,200.5\n'
xdotool key --window "$window" Escape ctrl+v
xdotool type --window "$window" --delay 40 "*2"
xdotool key --window "$window" KP_Enter
await 10 readout_is 8401 copy || fail "pasting 4,200.5 and typing *2 Enter shows '$shown', not 8401"

xwd -root -silent >"$artifacts/oxilc-e2e.xwd"
if command -v /usr/bin/convert >/dev/null; then
    /usr/bin/convert "$artifacts/oxilc-e2e.xwd" "$artifacts/oxilc-e2e.png" && rm "$artifacts/oxilc-e2e.xwd"
fi

"$close_request" "$window" || fail "the close request was not delivered"
ended() { ! kill -0 $pid 2>/dev/null; }
await 15 ended || fail "still running 15 s after the close request"
trap - EXIT
wait $pid && status=0 || status=$?
[ "$status" -eq 0 ] || fail "exit status $status"
echo "PASS: 1 2 + 3 = shows 15, clicked and typed; a pasted number is used; normal window of fixed size; a close request ends it with 0"
