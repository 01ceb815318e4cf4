// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

// Types keys and clicks through KWin's fake-input protocol, as a keyboard and a mouse would:
// KWin sends the keys to the window that has its keyboard focus, and a click to the window under
// the pointer. Each key or button is pressed and released, with a moment in between.
// Usage: kwin_fake_input <key>...     where a key is a digit, plus, Return, Escape or F10
//        kwin_fake_input hold KEY MS presses the key, and releases it MS milliseconds later
//        kwin_fake_input click X Y   a left click at X, Y on the desktop
// KWin offers the protocol to every client only with KWIN_WAYLAND_NO_PERMISSION_CHECKS=1.
#include "fake-input-client-protocol.h"

#include <wayland-client.h>

#include <linux/input-event-codes.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <thread>

namespace {

struct Globals {
    org_kde_kwin_fake_input* fakeInput = nullptr;
};

void announce(
    void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t version)
{
    if (std::strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 && version >= 4)
        static_cast<Globals*>(data)->fakeInput = static_cast<org_kde_kwin_fake_input*>(
            wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, 4));
}

void withdraw(void*, wl_registry*, uint32_t)
{
}

// The Linux key code of a key name, or 0.
uint32_t keyCode(std::string_view name)
{
    constexpr uint32_t digits[]
        = {KEY_0, KEY_1, KEY_2, KEY_3, KEY_4, KEY_5, KEY_6, KEY_7, KEY_8, KEY_9};
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
        return digits[name[0] - '0'];
    if (name == "plus")
        return KEY_KPPLUS;
    if (name == "Return")
        return KEY_ENTER;
    if (name == "Escape")
        return KEY_ESC;
    if (name == "F10")
        return KEY_F10;
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "kwin_fake_input: cannot connect to the Wayland display\n");
        return 1;
    }
    Globals globals;
    static const wl_registry_listener listener = {announce, withdraw};
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &listener, &globals);
    wl_display_roundtrip(display);
    if (globals.fakeInput == nullptr) {
        std::fprintf(stderr, "kwin_fake_input: the compositor offers no fake input (version 4)\n");
        return 1;
    }
    org_kde_kwin_fake_input_authenticate(globals.fakeInput, "OxilC tests", "test keys and clicks");
    // KWin makes its fake keyboard device on this binding; a key sent at once was now and then
    // lost (1 2 + 3 Enter read 5), so the device gets a moment before the first key.
    wl_display_roundtrip(display);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const auto pause = [display] {
        wl_display_roundtrip(display);
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    };
    if (argc == 4 && std::strcmp(argv[1], "click") == 0) {
        org_kde_kwin_fake_input_pointer_motion_absolute(globals.fakeInput,
            wl_fixed_from_int(std::atoi(argv[2])), wl_fixed_from_int(std::atoi(argv[3])));
        pause();
        for (const auto state :
            {WL_POINTER_BUTTON_STATE_PRESSED, WL_POINTER_BUTTON_STATE_RELEASED}) {
            org_kde_kwin_fake_input_button(globals.fakeInput, BTN_LEFT, state);
            pause();
        }
    } else {
        // The keys typed, or the one key held.
        int first = 1;
        int end = argc;
        std::chrono::milliseconds held(0);
        if (argc == 4 && std::strcmp(argv[1], "hold") == 0) {
            first = 2;
            end = 3;
            held = std::chrono::milliseconds(std::atoi(argv[3]));
        }
        for (int i = first; i < end; ++i) {
            const uint32_t code = keyCode(argv[i]);
            if (code == 0) {
                std::fprintf(stderr, "kwin_fake_input: unknown key %s\n", argv[i]);
                return 2;
            }
            org_kde_kwin_fake_input_keyboard_key(
                globals.fakeInput, code, WL_KEYBOARD_KEY_STATE_PRESSED);
            pause();
            std::this_thread::sleep_for(held);
            org_kde_kwin_fake_input_keyboard_key(
                globals.fakeInput, code, WL_KEYBOARD_KEY_STATE_RELEASED);
            pause();
        }
    }
    org_kde_kwin_fake_input_destroy(globals.fakeInput);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return 0;
}
