// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

// Starts a program and measures, on the X server in DISPLAY, the time until its first top-level
// window is mapped and the time until its first frame is on screen (the first damage of that
// window, reported by the DAMAGE extension); then, once the program has been idle for a while,
// its resident and proportional memory (RSS, PSS). Prints
// "<map ms> <first frame ms> <rss KiB> <pss KiB>" and ends the program.
//
// Usage: map_timer <idle seconds> <program> [argument...]
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// Reads "Rss:" and "Pss:" of /proc/<pid>/smaps_rollup, in KiB.
bool memoryOf(pid_t pid, long& rss, long& pss)
{
    std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
    std::string field;
    long value = 0;
    std::string unit;
    rss = pss = -1;
    while (rollup >> field) {
        if (field == "Rss:" || field == "Pss:") {
            rollup >> value >> unit;
            (field == "Rss:" ? rss : pss) = value;
        }
    }
    return rss >= 0 && pss >= 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: map_timer <idle seconds> <program> [argument...]\n");
        return 2;
    }
    const double idleSeconds = std::atof(argv[1]);
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "map_timer: cannot open the display\n");
        return 1;
    }
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection, &xcb_damage_id);
    if (damage == nullptr || !damage->present) {
        std::fprintf(stderr, "map_timer: the X server has no DAMAGE extension\n");
        return 1;
    }
    free(xcb_damage_query_version_reply(
        connection, xcb_damage_query_version(connection, 1, 1), nullptr));
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    const auto start = std::chrono::steady_clock::now();
    const auto sinceStart = [&start] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count();
    };
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[2], argv + 2);
        std::perror("map_timer: exec");
        _exit(127);
    }
    // Every top-level window is watched for damage from its creation on, so the first drawing
    // cannot slip in between the map and the watch.
    double mapped = -1;
    double firstFrame = -1;
    xcb_window_t window = XCB_NONE;
    while (firstFrame < 0) {
        xcb_generic_event_t* event = xcb_wait_for_event(connection);
        if (event == nullptr)
            break;
        const auto type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
            if (!created->override_redirect)
                xcb_damage_create(connection, xcb_generate_id(connection), created->window,
                    XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            xcb_flush(connection);
        } else if (type == XCB_MAP_NOTIFY && mapped < 0) {
            const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
            if (!map->override_redirect) {
                mapped = sinceStart();
                window = map->window;
            }
        } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY && mapped >= 0) {
            if (reinterpret_cast<xcb_damage_notify_event_t*>(event)->drawable == window)
                firstFrame = sinceStart();
        }
        std::free(event);
    }
    xcb_disconnect(connection);
    std::this_thread::sleep_for(std::chrono::duration<double>(idleSeconds));
    long rss = 0;
    long pss = 0;
    const bool measured = memoryOf(pid, rss, pss);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    if (firstFrame < 0 || !measured) {
        std::fprintf(stderr, "map_timer: no window was mapped and drawn, or no memory was read\n");
        return 1;
    }
    std::printf("%.1f %.1f %ld %ld\n", mapped, firstFrame, rss, pss);
    return 0;
}
