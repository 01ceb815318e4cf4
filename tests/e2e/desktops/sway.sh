# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The OxilC developers
# Sway, sourced by desktop_e2e.sh: sway on its headless backend, the program a native Wayland
# window there, keys typed by wtype and the window maximized and closed through swaymsg.
: "${socket:?}" "${artifacts:?}"  # set by desktop_e2e.sh

start_sway() {
    command -v sway >/dev/null || skip "sway is not installed"
    command -v wtype >/dev/null || skip "wtype is not installed"
    # Sway refuses to run as root: then it runs as nobody, which the system already has (no
    # user is added), in a runtime folder that it owns and a home there; the program, the
    # accessibility bus and the tools stay root's, and root reaches sway's sockets in that folder.
    local as_user=()
    if [ "$(id -u)" -eq 0 ]; then
        chown nobody:nogroup "$XDG_RUNTIME_DIR"
        chmod 700 "$XDG_RUNTIME_DIR"
        # Sway's XWayland, run as nobody, would make the folder of X sockets nobody's where it
        # is missing, and the X servers that root starts later refuse a folder of another
        # owner: so it is made as an X server run by root makes it.
        [ -d /tmp/.X11-unix ] || install -d -m 1777 -o root -g root /tmp/.X11-unix
        as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups env HOME="$XDG_RUNTIME_DIR"
            USER=nobody LOGNAME=nobody)
    fi
    # Key repeat off (a rate of 0) for every keyboard, wtype's too: wtype sends a key's press
    # and release apart, and a release late under load must not leave the window repeating it.
    cat >"$XDG_RUNTIME_DIR/config" <<CONFIG
xwayland enable
input type:keyboard repeat_rate 0
exec env >$XDG_RUNTIME_DIR/session-env
CONFIG
    chmod 644 "$XDG_RUNTIME_DIR/config"
    "${as_user[@]}" env XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" WLR_BACKENDS=headless \
        WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman sway -c "$XDG_RUNTIME_DIR/config" \
        >"$artifacts/sway.log" 2>&1 &
    local compositor=$!
    end_at_exit "$compositor" end_sway
    await 30 grep -qs '^SWAYSOCK=' "$XDG_RUNTIME_DIR/session-env" \
        || fail "sway did not start: $(tail -n 5 "$artifacts/sway.log")"
    export_from "$XDG_RUNTIME_DIR/session-env" WAYLAND_DISPLAY DISPLAY SWAYSOCK
    # shellcheck disable=SC2034 # read by desktop_e2e.sh
    platform=wayland
    # A virtual keyboard that stays for the whole session, from a wtype that only waits. Each
    # wtype call makes a keyboard of its own and drops it when done: without one that stays,
    # the seat had no keyboard between calls, the program bound a new one for each call, and a
    # key pressed before it had (under AddressSanitizer, more than 300 ms later) was lost.
    wtype -s 86400000 &
    end_at_exit $! end_process
    # One virtual keyboard for all the keys of a call; the compositor gives it to the focused
    # window only once it exists, so wtype waits a moment before the first key. (wtype types
    # a blank between two text arguments, so characters in a row go as one argument.)
    type_keys() {
        local key text='' arguments=(-s 300)
        for key in "$@" -; do
            case $key in
            plus) text+=+;;
            [0-9]) text+=$key;;
            *)
                [ -z "$text" ] || arguments+=("$text")
                text=
                [ "$key" = - ] || arguments+=(-k "$key");;
            esac
        done
        wtype "${arguments[@]}"
    }
    hold_key() { wtype -s 300 -P "$1" -s 1000 -p "$1"; }
    window_criteria='[app_id="org.oxilc.OxilC"]'
    native_listed() { echo "(Sway has no task bar or task switcher of its own)"; }
    native_maximize() { swaymsg "$window_criteria fullscreen enable" >/dev/null; }
    native_close() { swaymsg "$window_criteria kill" >/dev/null; }
    compositor_report() { swaymsg -t get_tree | grep -E '"(app_id|focused|shell)"' | tr -s ' \n' ' '; }
}

# Sway, and what it started: its XWayland, which it starts when an X client first connects.
end_sway() {
    pkill -P "$1"
    kill "$1"
}
