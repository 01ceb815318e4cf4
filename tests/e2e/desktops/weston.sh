# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The OxilC developers
# Weston, sourced by desktop_e2e.sh: its x11 backend in an Xvfb of the test's own, with
# XWayland, and xdotool on that outer display for real keys and clicks.
: "${socket:?}" "${artifacts:?}" "${x11_window?}"  # set by desktop_e2e.sh

start_weston() {
    command -v weston >/dev/null || skip "weston is not installed"
    # The x11 backend inside an X server of the test's own, for real key input: xdotool types
    # on the outer display into Weston's output window, and Weston hands the keys to the
    # window that it has given the keyboard focus.
    Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp >"$artifacts/xvfb-display" 2>/dev/null &
    local xvfb=$!
    end_at_exit "$xvfb" end_process
    await 30 grep -q . "$artifacts/xvfb-display" || fail "Xvfb did not start"
    outer=:$(head -n 1 "$artifacts/xvfb-display")
    rm -f "$artifacts/weston.log"
    # Key repeat off (a rate of 0) in Weston, so that a key whose release xdotool sends late
    # under load is typed once. (Weston passes on no repeats of the outer X server's.)
    printf '[keyboard]\nrepeat-rate=0\n' >"$XDG_RUNTIME_DIR/weston.ini"
    # Weston 10 gives XWayland the first display number without a lock file, skipping one whose
    # abstract socket another X server holds; but it reads errno for EADDRINUSE only after
    # logging the failed bind, and the log line's timestamp (glibc's localtime with TZ unset)
    # looks for /etc/localtime each time, which a root without tzdata lacks: errno is then
    # ENOENT and Weston takes the number anyway. Xvfb -displayfd writes no lock file, so that
    # was the outer Xvfb's number, and the program and xdotool, sent to "XWayland", reached the
    # outer Xvfb, where the focus stays on Weston's output window. With TZ set, glibc reads the
    # file only once, and errno survives the log line.
    TZ=${TZ-UTC0} DISPLAY=$outer weston --backend=x11-backend.so --width=1024 --height=768 \
        --socket="$socket" --idle-time=0 --xwayland --config="$XDG_RUNTIME_DIR/weston.ini" \
        --log="$artifacts/weston.log" &
    local compositor=$!
    end_at_exit "$compositor" end_process
    await 30 grep -qs "xserver listening on display" "$artifacts/weston.log" \
        || fail "Weston did not start with XWayland: $(tail -n 5 "$artifacts/weston.log")"
    await 30 test -S "$XDG_RUNTIME_DIR/$socket" || fail "Weston has no socket"
    DISPLAY=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$artifacts/weston.log" | head -n 1)
    # Should Weston take a taken number all the same, clients go to the other server: said here,
    # not later as a window without the focus.
    ! grep -q "failed to bind to @/tmp/.X11-unix/X${DISPLAY#:}:" "$artifacts/weston.log" \
        || fail "Weston's XWayland took $DISPLAY, whose socket another X server holds (the outer Xvfb is $outer)"
    export WAYLAND_DISPLAY=$socket DISPLAY
    # shellcheck disable=SC2034 # read by desktop_e2e.sh
    platform=xcb
    output=
    find_output() {
        output=$(DISPLAY=$outer xdotool search --class '^Weston Compositor$' 2>/dev/null | head -n 1)
        [ -n "$output" ]
    }
    await 10 find_output || fail "no Weston output window on $outer"
    DISPLAY=$outer xdotool windowfocus --sync "$output"
    type_keys() { DISPLAY=$outer xdotool key --delay 50 "$@"; }
    hold_key() { DISPLAY=$outer xdotool keydown "$1" sleep 1 keyup "$1"; }
    # shellcheck disable=SC2034 # read by desktop_e2e.sh
    switcher_keys=super+Tab
    window_place() { x11_place "$x11_window"; }
    # Weston's x11 backend takes the pointer's place from where it enters the output window and
    # only moves it by the differences after that: so the pointer comes in from outside the
    # output, straight onto the point, and leaves again after the click.
    click_at() {
        DISPLAY=$outer xdotool mousemove 1279 1023 sleep 0.2 mousemove "$1" "$2" sleep 0.2 click 1 \
            sleep 0.2 mousemove 1279 1023
    }
}
