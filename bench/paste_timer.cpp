// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

// How long a window takes to answer a key typed right after a paste, on the X server in DISPLAY.
// Presses, as a person on the keyboard does (XTEST, into the window that has the focus),
// Ctrl+V, then a digit, then Ctrl+C; and measures from the moment the keys are sent until the
// window's first frame after them (its first damage, from the DAMAGE extension: a refused paste
// draws nothing, so this is the digit's frame) and until the window takes the clipboard for
// Ctrl+C (XFIXES reports the new owner), which it does only after it has handled the digit.
// Prints "<first frame ms> <clipboard taken ms> <keys sent us>", the last in microseconds of the
// monotonic clock.
//
// Usage: paste_timer <window id> <digit> [time limit in seconds, default 120]
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>
#include <xcb/xfixes.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <poll.h>
#include <sys/uio.h>

namespace {

// XTEST's FakeInput request, laid out here as the extension's protocol defines it, since the
// project installs no libxcb-xtest headers. xcb_send_request fills in the opcodes and the length
// and needs two free slots in front of the parts it is given; the second part, the padding to
// whole words, is empty.
xcb_extension_t xtestExtension = {"XTEST", 0};
constexpr std::uint8_t fakeInputOpcode = 2;

struct FakeInput {
    std::uint8_t majorOpcode = 0; // set by xcb_send_request
    std::uint8_t minorOpcode = 0; // set by xcb_send_request
    std::uint16_t length = 0; // set by xcb_send_request
    std::uint8_t type = 0;
    std::uint8_t detail = 0;
    std::uint16_t pad0 = 0;
    std::uint32_t time = 0; // CurrentTime: at once
    std::uint32_t root = 0;
    std::uint32_t pad1[2] = {};
    std::int16_t rootX = 0;
    std::int16_t rootY = 0;
    std::uint32_t pad2 = 0;
    std::uint16_t pad3 = 0;
    std::uint8_t pad4 = 0;
    std::uint8_t deviceId = 0;
};
static_assert(sizeof(FakeInput) == 36);

void fakeKey(xcb_connection_t* connection, bool press, xcb_keycode_t key)
{
    FakeInput request;
    request.type = press ? XCB_KEY_PRESS : XCB_KEY_RELEASE;
    request.detail = key;
    iovec parts[4] = {};
    parts[2].iov_base = &request;
    parts[2].iov_len = sizeof request;
    const xcb_protocol_request_t protocol = {2, &xtestExtension, fakeInputOpcode, 1};
    xcb_send_request(connection, 0, parts + 2, &protocol);
}

// The first key code whose unshifted key symbol is `symbol`; 0 if the keyboard has none.
xcb_keycode_t keycodeOf(xcb_connection_t* connection, xcb_keysym_t symbol)
{
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t* mapping = xcb_get_keyboard_mapping_reply(
        connection, xcb_get_keyboard_mapping(connection, setup->min_keycode, count), nullptr);
    if (mapping == nullptr)
        return 0;
    const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(mapping);
    xcb_keycode_t found = 0;
    for (int i = 0; i < count && found == 0; ++i) {
        if (symbols[i * mapping->keysyms_per_keycode] == symbol)
            found = static_cast<xcb_keycode_t>(setup->min_keycode + i);
    }
    std::free(mapping);
    return found;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3 || std::strlen(argv[2]) != 1 || argv[2][0] < '0' || argv[2][0] > '9') {
        std::fprintf(stderr, "usage: paste_timer <window id> <digit> [time limit in seconds]\n");
        return 2;
    }
    const auto window = static_cast<xcb_window_t>(std::strtoul(argv[1], nullptr, 0));
    const double limitSeconds = argc > 3 ? std::atof(argv[3]) : 120;
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "paste_timer: cannot open the display\n");
        return 1;
    }
    const xcb_query_extension_reply_t* xtest = xcb_get_extension_data(connection, &xtestExtension);
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection, &xcb_damage_id);
    const xcb_query_extension_reply_t* xfixes = xcb_get_extension_data(connection, &xcb_xfixes_id);
    if (xtest == nullptr || !xtest->present || damage == nullptr || !damage->present
        || xfixes == nullptr || !xfixes->present) {
        std::fprintf(stderr, "paste_timer: the X server lacks XTEST, DAMAGE or XFIXES\n");
        return 1;
    }
    free(xcb_xfixes_query_version_reply(
        connection, xcb_xfixes_query_version(connection, 5, 0), nullptr));
    free(xcb_damage_query_version_reply(
        connection, xcb_damage_query_version(connection, 1, 1), nullptr));

    const xcb_keycode_t control = keycodeOf(connection, 0xffe3); // Control_L
    const xcb_keycode_t v = keycodeOf(connection, 'v');
    const xcb_keycode_t c = keycodeOf(connection, 'c');
    const xcb_keycode_t digit = keycodeOf(connection, static_cast<xcb_keysym_t>(argv[2][0]));
    if (control == 0 || v == 0 || c == 0 || digit == 0) {
        std::fprintf(
            stderr, "paste_timer: the keyboard has no Control_L, v, c or %s key\n", argv[2]);
        return 1;
    }

    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, 9, "CLIPBOARD"), nullptr);
    if (atom == nullptr) {
        std::fprintf(stderr, "paste_timer: no CLIPBOARD atom\n");
        return 1;
    }
    const xcb_atom_t clipboard = atom->atom;
    std::free(atom);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_xfixes_select_selection_input(
        connection, root, clipboard, XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER);
    // A new damage object on a shown window starts with all of it damaged; emptied, its next
    // report is the first drawing from now on.
    const xcb_damage_damage_t watch = xcb_generate_id(connection);
    xcb_damage_create(connection, watch, window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
    xcb_damage_subtract(connection, watch, XCB_NONE, XCB_NONE);
    // A round trip, so that both watches stand before the first key goes out.
    free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    if (xcb_connection_has_error(connection)) {
        std::fprintf(
            stderr, "paste_timer: the X server refused the watches (no window %s?)\n", argv[1]);
        return 1;
    }
    while (xcb_generic_event_t* stale = xcb_poll_for_event(connection))
        std::free(stale);

    timespec sent {};
    clock_gettime(CLOCK_MONOTONIC, &sent);
    const auto start = std::chrono::steady_clock::now();
    const auto sinceStart = [&start] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count();
    };
    for (const xcb_keycode_t key : {v, digit, c}) {
        const bool withControl = key != digit;
        if (withControl)
            fakeKey(connection, true, control);
        fakeKey(connection, true, key);
        fakeKey(connection, false, key);
        if (withControl)
            fakeKey(connection, false, control);
    }
    xcb_flush(connection);

    double firstFrame = -1;
    double clipboardTaken = -1;
    pollfd socket = {xcb_get_file_descriptor(connection), POLLIN, 0};
    while ((firstFrame < 0 || clipboardTaken < 0) && !xcb_connection_has_error(connection)) {
        xcb_generic_event_t* event = xcb_poll_for_event(connection);
        if (event == nullptr) {
            const double left = limitSeconds * 1000 - sinceStart();
            if (left <= 0)
                break;
            poll(&socket, 1, static_cast<int>(left) + 1);
            continue;
        }
        const double now = sinceStart();
        const auto type = event->response_type & 0x7f;
        if (type == damage->first_event + XCB_DAMAGE_NOTIFY) {
            if (firstFrame < 0
                && reinterpret_cast<xcb_damage_notify_event_t*>(event)->drawable == window)
                firstFrame = now;
        } else if (type == xfixes->first_event + XCB_XFIXES_SELECTION_NOTIFY) {
            if (clipboardTaken < 0
                && reinterpret_cast<xcb_xfixes_selection_notify_event_t*>(event)->owner != XCB_NONE)
                clipboardTaken = now;
        }
        std::free(event);
    }
    xcb_disconnect(connection);
    if (firstFrame < 0 || clipboardTaken < 0) {
        std::fprintf(stderr, "paste_timer: within %g s the window %s\n", limitSeconds,
            firstFrame < 0 ? "drew nothing" : "did not take the clipboard");
        return 1;
    }
    std::printf("%.1f %.1f %lld\n", firstFrame, clipboardTaken,
        sent.tv_sec * 1'000'000LL + sent.tv_nsec / 1'000);
    return 0;
}
