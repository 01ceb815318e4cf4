// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

#include "ui/platform_choice.h"

#include <QByteArray>
#include <QtGlobal>

#include <wayland-client-core.h>
#include <wayland-client-protocol.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <dlfcn.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace oxilc {

namespace {

// The Wayland client library is opened only on a Wayland desktop, so that a start anywhere else
// neither loads nor relocates it. These are the few calls that one registry look-up needs; the
// header's inline helpers would bind them at link time, so they are spelled out here.
struct WaylandClient {
    explicit WaylandClient(void* library) :
        connectToFd(
            reinterpret_cast<decltype(connectToFd)>(dlsym(library, "wl_display_connect_to_fd"))),
        disconnect(reinterpret_cast<decltype(disconnect)>(dlsym(library, "wl_display_disconnect"))),
        fd(reinterpret_cast<decltype(fd)>(dlsym(library, "wl_display_get_fd"))),
        flush(reinterpret_cast<decltype(flush)>(dlsym(library, "wl_display_flush"))),
        prepareRead(
            reinterpret_cast<decltype(prepareRead)>(dlsym(library, "wl_display_prepare_read"))),
        readEvents(
            reinterpret_cast<decltype(readEvents)>(dlsym(library, "wl_display_read_events"))),
        cancelRead(
            reinterpret_cast<decltype(cancelRead)>(dlsym(library, "wl_display_cancel_read"))),
        dispatchPending(reinterpret_cast<decltype(dispatchPending)>(
            dlsym(library, "wl_display_dispatch_pending"))),
        marshal(reinterpret_cast<decltype(marshal)>(dlsym(library, "wl_proxy_marshal_flags"))),
        version(reinterpret_cast<decltype(version)>(dlsym(library, "wl_proxy_get_version"))),
        addListener(
            reinterpret_cast<decltype(addListener)>(dlsym(library, "wl_proxy_add_listener"))),
        destroy(reinterpret_cast<decltype(destroy)>(dlsym(library, "wl_proxy_destroy"))),
        registryInterface(
            static_cast<const wl_interface*>(dlsym(library, "wl_registry_interface"))),
        callbackInterface(static_cast<const wl_interface*>(dlsym(library, "wl_callback_interface")))
    {
    }
    bool complete() const
    {
        return connectToFd && disconnect && fd && flush && prepareRead && readEvents && cancelRead
            && dispatchPending && marshal && version && addListener && destroy && registryInterface
            && callbackInterface;
    }

    wl_display* (*connectToFd)(int);
    void (*disconnect)(wl_display*);
    int (*fd)(wl_display*);
    int (*flush)(wl_display*);
    int (*prepareRead)(wl_display*);
    int (*readEvents)(wl_display*);
    void (*cancelRead)(wl_display*);
    int (*dispatchPending)(wl_display*);
    wl_proxy* (*marshal)(wl_proxy*, uint32_t, const wl_interface*, uint32_t, uint32_t, ...);
    uint32_t (*version)(wl_proxy*);
    int (*addListener)(wl_proxy*, void (**)(void), void*);
    void (*destroy)(wl_proxy*);
    const wl_interface* registryInterface;
    const wl_interface* callbackInterface;
};

using Clock = std::chrono::steady_clock;

// How long the compositor has to take the connection and answer: a compositor that has stopped
// answering must not keep the program from starting, whether it still takes connections or not.
constexpr std::chrono::milliseconds answerTime(1000);

std::chrono::milliseconds timeLeft(Clock::time_point deadline)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
}

// A connection to the compositor's socket, as wl_display_connect makes it from WAYLAND_DISPLAY (a
// path where it starts with "/", otherwise a name in XDG_RUNTIME_DIR), but waiting no longer than
// the deadline: a compositor whose queue of connections is full, as one that has stopped taking
// them leaves it, would keep connect() waiting for ever. -1 where there is none in time.
int connectBy(Clock::time_point deadline)
{
    const QByteArray name = qgetenv("WAYLAND_DISPLAY");
    const QByteArray folder = qgetenv("XDG_RUNTIME_DIR");
    if (!name.startsWith('/') && folder.isEmpty())
        return -1;
    const QByteArray path = name.startsWith('/') ? name : folder + '/' + name;
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const auto millisecondsLeft = timeLeft(deadline).count();
    if (path.size() >= qsizetype(sizeof(address.sun_path)) || millisecondsLeft <= 0)
        return -1;
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    // The send time-out bounds connect() too (socket(7)); the client library sends without
    // waiting, so it is taken off again once connected.
    timeval limit {};
    limit.tv_sec = static_cast<time_t>(millisecondsLeft / 1000);
    limit.tv_usec = static_cast<suseconds_t>(millisecondsLeft % 1000 * 1000);
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return -1;
    }
    limit = {};
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    return fd;
}

// wl_display_roundtrip, but waiting no longer than the deadline: sends a sync request and reads
// events until its answer comes. False where it does not come in time, or the connection fails.
bool roundtrip(const WaylandClient& client, wl_display* display, Clock::time_point deadline)
{
    auto* proxy = reinterpret_cast<wl_proxy*>(display);
    wl_proxy* sync = client.marshal(
        proxy, WL_DISPLAY_SYNC, client.callbackInterface, client.version(proxy), 0, nullptr);
    if (sync == nullptr)
        return false;
    bool done = false;
    static const wl_callback_listener listener = {
        [](void* data, wl_callback*, uint32_t) { *static_cast<bool*>(data) = true; },
    };
    client.addListener(sync,
        reinterpret_cast<void (**)(void)>(const_cast<wl_callback_listener*>(&listener)), &done);
    while (!done) {
        // Events already read are dispatched first; then this thread may read more.
        bool prepared = false;
        while (!(prepared = client.prepareRead(display) == 0))
            if (client.dispatchPending(display) < 0)
                break;
        if (!prepared)
            break;
        if (done) {
            client.cancelRead(display);
            break;
        }
        // A request that the socket cannot take yet waits in the library; the poll below
        // waits for the answer either way.
        const auto left = timeLeft(deadline);
        pollfd wait {client.fd(display), POLLIN, 0};
        if ((client.flush(display) < 0 && errno != EAGAIN) || left.count() <= 0
            || poll(&wait, 1, static_cast<int>(left.count())) <= 0) {
            client.cancelRead(display);
            break;
        }
        if (client.readEvents(display) < 0 || client.dispatchPending(display) < 0)
            break;
    }
    client.destroy(sync);
    return done;
}

// Whether the compositor offers server-side decorations (the xdg-decoration protocol), which
// Qt asks for wherever they are offered; false where it does not take the connection and answer
// within answerTime.
bool compositorDecorates(const WaylandClient& client)
{
    const auto deadline = Clock::now() + answerTime;
    const int fd = connectBy(deadline);
    if (fd < 0)
        return false;
    // (The library takes the descriptor, and closes it even where it fails.)
    wl_display* display = client.connectToFd(fd);
    if (display == nullptr)
        return false;
    bool offered = false;
    static const wl_registry_listener listener = {
        [](void* data, wl_registry*, uint32_t, const char* interface, uint32_t) {
            if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0)
                *static_cast<bool*>(data) = true;
        },
        [](void*, wl_registry*, uint32_t) {},
    };
    auto* proxy = reinterpret_cast<wl_proxy*>(display);
    wl_proxy* registry = client.marshal(proxy, WL_DISPLAY_GET_REGISTRY, client.registryInterface,
        client.version(proxy), 0, nullptr);
    if (registry != nullptr) {
        client.addListener(registry,
            reinterpret_cast<void (**)(void)>(const_cast<wl_registry_listener*>(&listener)),
            &offered);
        // Without an answer in time, as without a compositor.
        if (!roundtrip(client, display, deadline))
            offered = false;
        client.destroy(registry);
    }
    client.disconnect(display);
    return offered;
}

} // namespace

void choosePlatform()
{
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return;
    // A compositor that starts the program may hand it a connection of its own, once, as the
    // descriptor that WAYLAND_SOCKET names: that connection is Qt's alone, so nothing asks on it,
    // and the window is a native Wayland window there (where Qt's Wayland platform is installed).
    if (qEnvironmentVariableIsSet("WAYLAND_SOCKET")) {
        qputenv("QT_QPA_PLATFORM", QByteArray("wayland;xcb"));
        return;
    }
    if (!qEnvironmentVariableIsSet("WAYLAND_DISPLAY") || !qEnvironmentVariableIsSet("DISPLAY"))
        return;
    void* library = dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr)
        return;
    const WaylandClient client(library);
    const bool decorates = client.complete() && compositorDecorates(client);
    dlclose(library);
    // Qt's Wayland platform comes in a package of its own (qt6-wayland), which may be missing:
    // Qt then takes the next platform of the list, XWayland's.
    qputenv("QT_QPA_PLATFORM", decorates ? QByteArray("wayland;xcb") : QByteArray("xcb"));
}

} // namespace oxilc
