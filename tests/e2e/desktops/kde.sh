# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The OxilC developers
# KDE, sourced by desktop_e2e.sh: kwin_wayland on its virtual backend, the program a native
# Wayland window there, keys and clicks through KWin's fake input and window requests through
# KWin's scripting.
: "${tools:?}" "${socket:?}" "${artifacts:?}"  # set by desktop_e2e.sh

start_kde() {
    command -v kwin_wayland >/dev/null || skip "kwin_wayland is not installed (package kwin-wayland)"
    # The installed binary carries file capabilities, which a container may refuse to run: a
    # copy of it runs as a plain program. Its platform plugin wants the name kwin_wayland.
    mkdir "$XDG_RUNTIME_DIR/bin"
    cp "$(command -v kwin_wayland)" "$XDG_RUNTIME_DIR/bin/kwin_wayland"
    # Key repeat off, in KWin's input settings of the test's own: a key's release sent late
    # under load must not leave the window repeating the key.
    mkdir "$XDG_RUNTIME_DIR/config"
    printf '[Keyboard]\nKeyRepeat=nothing\n' >"$XDG_RUNTIME_DIR/config/kcminputrc"
    # Without permission checks KWin offers its fake-input protocol to every client, and so
    # to kwin_fake_input. KWin starts the session's first program with the session's
    # environment, which the test reads. KWin ends that program when it quits, but not when it
    # is killed: the parent's death signal ends it then.
    KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 XDG_CONFIG_HOME=$XDG_RUNTIME_DIR/config \
        "$XDG_RUNTIME_DIR/bin/kwin_wayland" --virtual --xwayland \
        --socket "$socket" --width 1024 --height 768 --no-lockscreen --no-global-shortcuts \
        --no-kactivities --exit-with-session \
        "/bin/sh -c 'env >$XDG_RUNTIME_DIR/session-env; exec setpriv --pdeathsig TERM sleep 600'" \
        >"$artifacts/kwin.log" 2>&1 &
    local compositor=$!
    end_at_exit "$compositor" end_process
    await 60 grep -qs '^DISPLAY=' "$XDG_RUNTIME_DIR/session-env" \
        || fail "kwin_wayland did not start: $(tail -n 5 "$artifacts/kwin.log")"
    export_from "$XDG_RUNTIME_DIR/session-env" WAYLAND_DISPLAY DISPLAY XAUTHORITY
    # shellcheck disable=SC2034 # read by desktop_e2e.sh
    platform=wayland
    type_keys() { "$tools/kwin_fake_input" "$@"; }
    hold_key() { "$tools/kwin_fake_input" hold "$1" 1000; }
    # KWin's own scripting, as its window menu would: maximize or close the calculator. KWin 6
    # renamed the list of windows and moved each loaded script's object under /Scripting.
    kwin_script_path=/
    case $("$XDG_RUNTIME_DIR/bin/kwin_wayland" --version 2>/dev/null) in
    "kwin "[0-5].*) ;;
    *) kwin_script_path=/Scripting/Script ;;
    esac
    kwin_script() {
        local file=$XDG_RUNTIME_DIR/$1.js id
        cat >"$file" <<SCRIPT
for (const window of (workspace.windowList ? workspace.windowList() : workspace.clientList()))
    if (window.caption.startsWith("Oxil Calculator")) {
        print("oxilc-$1 on " + window.caption);
        $2;
    }
SCRIPT
        id=$(dbus-send --session --print-reply --dest=org.kde.KWin /Scripting \
            org.kde.kwin.Scripting.loadScript "string:$file" "string:oxilc-$1" | sed -n 's/.*int32 //p')
        [ -n "$id" ] || fail "KWin did not load the script $1"
        dbus-send --session --print-reply --dest=org.kde.KWin "$kwin_script_path$id" \
            org.kde.kwin.Script.run >/dev/null
        await 10 grep -q "oxilc-$1 on Oxil Calculator" "$artifacts/kwin.log" \
            || fail "KWin's script $1 found no calculator window"
    }
    native_listed() {
        kwin_script listed 'print("oxilc-listed taskbar " + !window.skipTaskbar + " switcher " + !window.skipSwitcher + " pager " + !window.skipPager)'
        await 5 grep -q "oxilc-listed" "$artifacts/kwin.log" || fail "KWin's script said nothing"
        grep -q "oxilc-listed taskbar true switcher true pager true" "$artifacts/kwin.log" \
            || fail "KWin leaves the window out: $(grep oxilc-listed "$artifacts/kwin.log")"
        echo "listed: KWin shows the window in its task bar, task switcher and pager"
    }
    # KWin's global shortcuts (its Alt+Tab among them) are off in this session: no switcher.
    # shellcheck disable=SC2034 # read by desktop_e2e.sh
    switcher_keys=
    click_at() { "$tools/kwin_fake_input" click "$1" "$2"; }
    window_place() {
        kwin_script place 'print("oxilc-place " + window.bufferGeometry.x + " " + window.bufferGeometry.y)'
        await 5 grep -q "oxilc-place [0-9]" "$artifacts/kwin.log" || fail "KWin's script said nothing"
        sed -n 's/.*oxilc-place \([0-9.]*\) \([0-9.]*\).*/\1 \2/p' "$artifacts/kwin.log" | tail -n 1 \
            | awk '{ printf "%d %d\n", $1, $2 }'
    }
    native_maximize() { kwin_script maximize "window.setMaximize(true, true)"; }
    native_close() { kwin_script close "window.closeWindow()"; }
    compositor_report() { tail -n 5 "$artifacts/kwin.log"; }
}
