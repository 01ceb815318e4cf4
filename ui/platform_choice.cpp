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

namespace oxilc {

namespace {

// The Wayland client library is opened only on a Wayland desktop, so that a start anywhere else
// neither loads nor relocates it. These are the few calls that one registry look-up needs; the
// header's inline helpers would bind them at link time, so they are spelled out here.
struct WaylandClient {
    explicit WaylandClient(void* library) :
        connect(reinterpret_cast<decltype(connect)>(dlsym(library, "wl_display_connect"))),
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
        return connect && disconnect && fd && flush && prepareRead && readEvents && cancelRead
            && dispatchPending && marshal && version && addListener && destroy && registryInterface
            && callbackInterface;
    }

    wl_display* (*connect)(const char*);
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

// How long the compositor has to answer: a compositor that takes the connection and never
// answers must not keep the program from starting.
constexpr std::chrono::milliseconds answerTime(1000);

// wl_display_roundtrip, but waiting no longer than answerTime: sends a sync request and reads
// events until its answer comes. False where it does not come in time, or the connection fails.
bool roundtrip(const WaylandClient& client, wl_display* display)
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
    const auto deadline = std::chrono::steady_clock::now() + answerTime;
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
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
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
// Qt asks for wherever they are offered.
bool compositorDecorates(const WaylandClient& client)
{
    wl_display* display = client.connect(nullptr);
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
        if (!roundtrip(client, display))
            offered = false;
        client.destroy(registry);
    }
    client.disconnect(display);
    return offered;
}

} // namespace

void choosePlatform()
{
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM")
        || !qEnvironmentVariableIsSet("WAYLAND_DISPLAY") || !qEnvironmentVariableIsSet("DISPLAY"))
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
