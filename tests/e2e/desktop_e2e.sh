#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The OxilC developers
# End to end on one desktop's own compositor, headless, as a person uses the calculator there:
# the program starts and chooses its platform, its window has the keyboard focus and is one that
# the desktop's task bar and task switcher list, keys typed on a real (virtual) keyboard give 15,
# F10 and Enter open the About box and Enter closes it, a maximize request leaves the size as it
# was, and the close request ends the program with 0.
# The readout and the boxes are read over AT-SPI; the keys never go through AT-SPI actions,
# which need no focus.
#
# Usage: desktop_e2e.sh gnome|kde|sway|weston <oxilc> <tool folder> <artifact folder>
# The tool folder holds send_close_request and kwin_fake_input. Each desktop's own part (its
# compositor, and how keys are typed, the pointer clicks and windows are asked to maximize or
# close there) is desktops/<desktop>.sh, beside this script.
# Exits with 77 (skipped) when the desktop's compositor is not installed.
set -euo pipefail
[ -n "${OXILC_TRACE:-}" ] && set -x
here=$(cd "$(dirname "$0")" && pwd)
desktop=$1 oxilc=$2 tools=$3 artifacts=$4/$1
close_request=$tools/send_close_request
mkdir -p "$artifacts"

if [ -z "${OXILC_DESKTOP_INSIDE:-}" ]; then
    export OXILC_DESKTOP_INSIDE=1 OXILC_A11Y_X=none
    exec bash "$here/with_accessibility_bus.sh" bash "$0" "$@"
fi

fail() { echo "FAIL ($desktop): $*" >&2; exit 1; }
skip() { echo "SKIP ($desktop): $*"; exit 77; }
probe() { /usr/bin/python3 "$here/desktop_probe.py" "$@"; }
source "$here/await.sh"

unset QT_QPA_PLATFORM WAYLAND_DISPLAY DISPLAY XAUTHORITY
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
# What the test starts is ended at exit by its PID, each with the function that it was noted
# with (end_at_exit PID FUNCTION), in the reverse order of starting.
started=() ended_by=()
end_at_exit() { started+=("$1"); ended_by+=("$2"); }
end_process() { kill "$1"; }
# The program and the other window, which have most often ended already.
end_program() { kill "$1" 2>/dev/null; }
cleanup() {
    local i
    # The program first, the compositor last.
    for ((i = ${#started[@]} - 1; i >= 0; i--)); do "${ended_by[i]}" "${started[i]}" || true; done
    rm -rf "$XDG_RUNTIME_DIR"
}
trap cleanup EXIT
socket=oxilc-$desktop-$$

# ---- how a window is found, focused, placed, maximized and closed: on X11 through XWayland,
# and as a native Wayland window. What differs between the desktops is in desktops/.

# X11 windows through XWayland (GNOME, Weston).
x11_window=
x11_find_window() {
    # --all: both conditions, for a window manager whose frame window bears the same title
    # (mutter 48 draws frames from a client of its own).
    x11_window=$(xdotool search --all --pid "$pid" --name '^Oxil Calculator' 2>/dev/null | head -n 1)
    [ -n "$x11_window" ]
}
x11_has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$x11_window" ]; }
x11_focus_report() {
    local focus name
    focus=$(xdotool getwindowfocus 2>&1)
    name=$(xdotool getwindowname "$focus" 2>/dev/null) || name=
    echo "X input focus $focus${name:+ ($name)}, the window $x11_window"
}
# What task bars and task switchers go by on X11: the window manager's list of clients, the
# window's type, and no state asking to be left out of them.
x11_listed() {
    xprop -root _NET_CLIENT_LIST | grep -qiE "0x0*$(printf '%x' "$x11_window")\b" \
        || fail "the window manager does not list the window: $(xprop -root _NET_CLIENT_LIST)"
    xprop -id "$x11_window" _NET_WM_WINDOW_TYPE | grep -q '= _NET_WM_WINDOW_TYPE_NORMAL$' \
        || fail "the window is not of the normal type: $(xprop -id "$x11_window" _NET_WM_WINDOW_TYPE)"
    ! xprop -id "$x11_window" _NET_WM_STATE WM_TRANSIENT_FOR | grep -qE 'SKIP_TASKBAR|SKIP_PAGER|window id' \
        || fail "the window asks to be left out: $(xprop -id "$x11_window" _NET_WM_STATE WM_TRANSIENT_FOR)"
    echo "listed: the window manager lists a normal window that asks to be left out of nothing"
}
# Where an X11 window lies on the screen: x, y, width and height. (xdotool's getwindowgeometry
# counts a reparented window's frame twice; xwininfo does not.)
x11_place() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }'
}
x11_maximize() { wmctrl -i -r "$x11_window" -b add,maximized_vert,maximized_horz; }
x11_close() { "$close_request" "$x11_window"; }

# Exports the named variables as a session's environment file (one NAME=value a line, as `env`
# writes them) gives them; the file is read, not run. A name the file lacks stays unset.
export_from() {
    local file=$1 name line
    shift
    for name in "$@"; do
        line=$(grep -m 1 "^$name=" "$file") || continue
        export "$name=${line#*=}"
    done
}

# Native Wayland windows (KDE, Sway): the keyboard focus is a wl_keyboard.enter on the surface
# of the window (the program's first xdg_surface) in the program's protocol log. (A virtual
# keyboard that wtype makes for each call leaves again when it is done.) The log names an
# object interface@id up to libwayland 1.22 and interface#id from 1.23 on.
at='[@#]'
native_surface() {
    grep -oE "get_xdg_surface\\(new id xdg_surface${at}[0-9]+, wl_surface${at}[0-9]+" "$artifacts/oxilc.log" \
        | head -n 1 | sed 's/.*wl_surface[@#]//'
}
native_has_focus() {
    local surface
    surface=$(native_surface)
    [ -n "$surface" ] && grep -qE "wl_keyboard${at}[0-9]+\.enter\([0-9]+, wl_surface${at}$surface," "$artifacts/oxilc.log"
}
# Whether the window has the keyboard now: its latest keyboard event is an enter.
native_focused() {
    local surface
    surface=$(native_surface)
    grep -oE "wl_keyboard${at}[0-9]+\.(enter|leave)\([0-9]+, wl_surface${at}$surface\b" "$artifacts/oxilc.log" \
        | tail -n 1 | grep -q '\.enter('
}
native_focus_report() {
    echo "the window is wl_surface $(native_surface); keyboard events: $(grep -oE "wl_keyboard${at}[0-9]+\\.(enter|leave)\\([0-9]+, wl_surface${at}[0-9]+" "$artifacts/oxilc.log" | tail -n 4 | tr '\n' ' ')"
}

# The desktop's own part: start_<desktop> starts its compositor, exports the session's
# WAYLAND_DISPLAY and DISPLAY, sets platform (xcb or wayland) and switcher_keys (the keys of
# its task switcher, if it has one), and defines type_keys, hold_key (one key pressed, and
# released a second later), click_at and window_place, and on Wayland native_listed,
# native_maximize, native_close and compositor_report. Each session has key repeat off.
# shellcheck source=desktops/weston.sh
source "$here/desktops/$desktop.sh"
"start_$desktop"

# ---- the same on every desktop

echo "== $desktop: WAYLAND_DISPLAY=$WAYLAND_DISPLAY DISPLAY=${DISPLAY:-}, the program left to choose its platform"
WAYLAND_DEBUG=client "$oxilc" 2>"$artifacts/oxilc.log" &
pid=$!
end_at_exit "$pid" end_program
echo "window: $(probe window)"
kill -0 $pid 2>/dev/null || fail "the program ended at start"

focus_report() { if [ "$platform" = xcb ]; then x11_focus_report; else native_focus_report; fi; }
has_focus() { if [ "$platform" = xcb ]; then x11_has_focus; else native_focused; fi; }
if [ "$platform" = xcb ]; then
    await 10 x11_find_window || fail "no X11 window: the program did not go through XWayland"
    await 10 x11_has_focus || fail "the window has no keyboard focus: $(x11_focus_report)"
    echo "focus: $(x11_focus_report)"
    # (Weston's window manager keeps no client list; its task switcher is tried with keys below.)
    [ "$desktop" = weston ] || x11_listed
else
    # The window names its desktop entry, so that docks find its icon.
    grep -qE "xdg_toplevel${at}[0-9]+\\.set_app_id\\(\"org\\.oxilc\\.OxilC\"\\)" "$artifacts/oxilc.log" \
        || fail "no native Wayland window with the app_id org.oxilc.OxilC"
fi

type_keys 1 2 plus 3 Return
if [ "$platform" = wayland ]; then
    # The compositor sends the focused window its keyboard enter once the window is shown and
    # the seat has a keyboard.
    await 10 native_has_focus || fail "the window has no keyboard focus: $(native_focus_report); $(compositor_report)"
    echo "focus: $(native_focus_report)"
    native_listed
fi
shown=$(probe readout 15) || fail "typed 1 2 + 3 Enter, the readout reads '$shown', not 15"
echo "typed 1 2 + 3 Enter: the readout reads 15"
# The tools send a key's press and its release apart, which load can hold a second apart: so the
# session must not repeat keys, or a key would now and then be typed many times (15 read
# 111111111111115). A key held for a second shows that it does not.
type_keys Escape
hold_key 2
shown=$(probe readout 2.) || fail "a key held for a second: the readout reads '$shown', not 2."
echo "a key held for a second types one digit: the session does not repeat keys"

# The About command from the keyboard, and its box answered from the keyboard.
type_keys F10 Return
probe box "Oxil Calculator Alpha." >/dev/null || fail "F10 Enter opened no About box"
type_keys Return
probe nobox || fail "Enter did not close the About box"
# The keyboard comes back to the window once the compositor has moved it there (Weston takes a
# moment); until then typed keys are lost, so C and 7 are typed until they arrive.
typed_again() { type_keys Escape 7 && probe readout 7. 1 >/dev/null; }
await 10 typed_again || fail "after the About box typed keys read '$(probe readout)' ($(focus_report))"
echo "F10 Enter opens the About box, Enter closes it, the keys type again"

# A maximize request: the window keeps its size, and the program lives on. Weston's window
# manager alone maximizes the X11 window for a moment, whatever its size hints say (1012 x 703
# read with xwininfo right after the request), and the window is back at its size a moment later:
# there the size only has to be back once the request is over.
size=$(probe size)
if [ "$platform" = xcb ]; then x11_maximize; else native_maximize; fi
for _ in $(seq 20); do
    sleep 0.1
    kill -0 $pid 2>/dev/null || fail "the program ended when asked to maximize"
    now=$(probe size)
    [ "$now" = "$size" ] || [ "$desktop" = weston ] \
        || fail "asked to maximize, the window went from $size to '$now' (then $(probe size))"
done
now=$(probe size)
[ "$now" = "$size" ] || fail "asked to maximize, the window went from $size to '$now' and stayed"
type_keys Escape 4
shown=$(probe readout 4.) || fail "after the maximize request the keys read '$shown'"
echo "asked to maximize, the window keeps its size $size"

if [ "$desktop" != sway ]; then
    # Another program takes the keyboard; the desktop's task switcher (typed) gives it back,
    # and again to the other program; then a click on the window gives it back. (Sway has
    # neither a switcher nor a pointer here.)
    xlogo -geometry 120x120 & other=$!
    end_at_exit "$other" end_program
    lost_focus() { ! has_focus; }
    await 10 lost_focus || fail "another window never took the focus"
    other_window=
    find_other() {
        other_window=$(xdotool search --onlyvisible --classname '^xlogo$' 2>/dev/null | head -n 1)
        [ -n "$other_window" ]
    }
    await 10 find_other || fail "no window of xlogo"
    if [ -n "$switcher_keys" ]; then
        type_keys "$switcher_keys"
        await 5 has_focus || fail "$switcher_keys did not give the window the focus: $(focus_report)"
        type_keys Escape 8
        shown=$(probe readout 8.) || fail "after $switcher_keys the typed keys read '$shown'"
        echo "$switcher_keys (the task switcher) brings the window back from another program, typed keys reach it"
        type_keys "$switcher_keys"
        await 5 lost_focus || fail "$switcher_keys again left the focus on the window"
    fi

    # The point clicked is a corner of the readout that the other window does not cover, on
    # the desktop (which XWayland's screen is). The program does not always hear from Weston's
    # window manager where its window went, and a native Wayland window never does; so the
    # readout's place within the window comes from AT-SPI and the window's place from the X
    # server or the compositor.
    read -r ox oy ow oh < <(x11_place "$other_window") || fail "no place for the other window"
    read -r wx wy _ < <(window_place) || fail "no place for the window"
    read -r rx ry rw rh < <(probe readout-place) || fail "no place for the readout"
    ((rx += wx, ry += wy))
    point=
    for corner in "$((rx + 4)) $((ry + 4))" "$((rx + rw - 5)) $((ry + 4))" \
        "$((rx + 4)) $((ry + rh - 5))" "$((rx + rw - 5)) $((ry + rh - 5))"; do
        read -r cx cy <<<"$corner"
        if ((cx < ox || cx >= ox + ow || cy < oy || cy >= oy + oh)); then
            point=$corner
            break
        fi
    done
    [ -n "$point" ] || fail "the other window covers the readout"
    read -r cx cy <<<"$point"
    click_at "$cx" "$cy"
    await 5 has_focus || fail "clicked at $cx, $cy, the window did not get the focus back: $(focus_report)"
    type_keys Escape 9
    shown=$(probe readout 9.) || fail "clicked, the typed keys read '$shown'"
    echo "clicked after another window took the focus, the window has it back and typed keys reach it"
    kill $other
fi

# The close request, as the close box sends it.
ended() { ! kill -0 $pid 2>/dev/null; }
if [ "$platform" = xcb ]; then x11_close; else native_close; fi || fail "the close request was not delivered"
if ! await 20 ended; then
    gdb -p $pid -batch -ex "thread apply all bt" >"$artifacts/still-running.txt" 2>&1 || true
    fail "still running 20 s after the close request (its threads: $artifacts/still-running.txt)"
fi
wait $pid && status=0 || status=$?
[ "$status" -eq 0 ] || fail "after the close request the program ended with $status"
echo "PASS ($desktop): starts with the keyboard focus; typed keys give 15; About from the keyboard; maximize keeps the size; closes with 0"

[ "$desktop" = weston ] || exit 0

# Weston without XWayland, or a user's choice of Wayland: a native window, framed by Qt's own
# title bar, whose maximize button would end the program (so nothing asks it to maximize).
echo "== $desktop: a native Wayland window (QT_QPA_PLATFORM=wayland)"
QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client "$oxilc" 2>"$artifacts/oxilc.log" &
pid=$!
end_at_exit "$pid" end_program
probe window >/dev/null
grep -qE "xdg_toplevel${at}[0-9]+\\.set_app_id\\(\"org\\.oxilc\\.OxilC\"\\)" "$artifacts/oxilc.log" \
    || fail "no native Wayland window with the app_id org.oxilc.OxilC"
await 10 native_has_focus || fail "the native window has no keyboard focus: $(native_focus_report)"
type_keys 1 2 plus 3 Return
shown=$(probe readout 15) || fail "typed 1 2 + 3 Enter into the native window, the readout reads '$shown', not 15"
echo "PASS ($desktop, native Wayland): the app_id is the desktop entry, the window has the keyboard focus, typed keys give 15"
