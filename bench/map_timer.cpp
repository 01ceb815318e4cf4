// Starts a program and measures, on the X server in DISPLAY, the time until its first top-level
// window is mapped; then, once the program has been idle for a while, its resident and
// proportional memory (RSS, PSS). Prints "<milliseconds> <rss KiB> <pss KiB>" and ends the
// program.
//
// Usage: map_timer <idle seconds> <program> [argument...]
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
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[2], argv + 2);
        std::perror("map_timer: exec");
        _exit(127);
    }
    double milliseconds = -1;
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY
            && !reinterpret_cast<xcb_map_notify_event_t*>(event)->override_redirect;
        std::free(event);
        if (mapped) {
            milliseconds = std::chrono::duration<double, std::milli>(
                std::chrono::steady_clock::now() - start)
                               .count();
            break;
        }
    }
    xcb_disconnect(connection);
    std::this_thread::sleep_for(std::chrono::duration<double>(idleSeconds));
    long rss = 0;
    long pss = 0;
    const bool measured = memoryOf(pid, rss, pss);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    if (milliseconds < 0 || !measured) {
        std::fprintf(stderr, "map_timer: no window was mapped, or no memory could be read\n");
        return 1;
    }
    std::printf("%.1f %ld %ld\n", milliseconds, rss, pss);
    return 0;
}
