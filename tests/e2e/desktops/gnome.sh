# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The OxilC developers
# GNOME, sourced by desktop_e2e.sh: mutter headless, whose XWayland the program goes through
# (mutter offers no xdg-decoration), and mutter's own input for keys and clicks.
: "${here:?}" "${socket:?}" "${artifacts:?}" "${x11_window?}"  # set by desktop_e2e.sh

start_gnome() {
    command -v mutter >/dev/null || skip "mutter is not installed"
    # Key repeat off: mutter's input takes a key's press and its release as two calls, and
    # under load the release came after XWayland had repeated the key (15 read 111111111111115).
    # mutter reads its settings here from a key file of the test's own, not from the user's.
    mkdir -p "$XDG_RUNTIME_DIR/config/glib-2.0/settings"
    printf '[org/gnome/desktop/peripherals/keyboard]\nrepeat=false\n' \
        >"$XDG_RUNTIME_DIR/config/glib-2.0/settings/keyfile"
    XDG_CONFIG_HOME=$XDG_RUNTIME_DIR/config GSETTINGS_BACKEND=keyfile mutter --headless --wayland \
        --virtual-monitor 1024x768 --wayland-display "$socket" >"$artifacts/mutter.log" 2>&1 &
    local compositor=$!
    end_at_exit "$compositor" end_process
    await 30 grep -qs "Using public X11 display" "$artifacts/mutter.log" \
        || fail "mutter did not start XWayland: $(tail -n 5 "$artifacts/mutter.log")"
    DISPLAY=$(sed -n 's/.*Using public X11 display \(:[0-9]*\).*/\1/p' "$artifacts/mutter.log" | head -n 1)
    local authority=("$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.*)
    XAUTHORITY=${authority[0]}
    export WAYLAND_DISPLAY=$socket DISPLAY XAUTHORITY
    # shellcheck disable=SC2034 # read by desktop_e2e.sh
    platform=xcb
    # Keys and clicks go through mutter's own input, as a keyboard's and a mouse's do, so that
    # mutter decides where they go and sees Alt+Tab, its own key binding.
    type_keys() { /usr/bin/python3 "$here/mutter_input.py" keys "$@"; }
    hold_key() { /usr/bin/python3 "$here/mutter_input.py" hold "$1" 1; }
    # shellcheck disable=SC2034 # read by desktop_e2e.sh
    switcher_keys=alt+Tab
    click_at() { /usr/bin/python3 "$here/mutter_input.py" click "$1" "$2"; }
    window_place() { x11_place "$x11_window"; }
}
