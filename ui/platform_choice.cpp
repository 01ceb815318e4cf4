// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

#include "ui/platform_choice.h"

#include <QByteArray>
#include <QtGlobal>

#include <wayland-client-core.h>
#include <wayland-client-protocol.h>

#include <cstring>
#include <dlfcn.h>

namespace oxilc {

namespace {

// The Wayland client library is opened only on a Wayland desktop, so that a start anywhere else
// neither loads nor relocates it. These are the few calls that one registry look-up needs; the
// header's inline helpers would bind them at link time, so they are spelled out here.
struct WaylandClient {
    explicit WaylandClient(void* library) :
        connect(reinterpret_cast<decltype(connect)>(dlsym(library, "wl_display_connect"))),
        disconnect(reinterpret_cast<decltype(disconnect)>(dlsym(library, "wl_display_disconnect"))),
        roundtrip(reinterpret_cast<decltype(roundtrip)>(dlsym(library, "wl_display_roundtrip"))),
        marshal(reinterpret_cast<decltype(marshal)>(dlsym(library, "wl_proxy_marshal_flags"))),
        version(reinterpret_cast<decltype(version)>(dlsym(library, "wl_proxy_get_version"))),
        addListener(
            reinterpret_cast<decltype(addListener)>(dlsym(library, "wl_proxy_add_listener"))),
        destroy(reinterpret_cast<decltype(destroy)>(dlsym(library, "wl_proxy_destroy"))),
        registryInterface(static_cast<const wl_interface*>(dlsym(library, "wl_registry_interface")))
    {
    }
    bool complete() const
    {
        return connect && disconnect && roundtrip && marshal && version && addListener && destroy
            && registryInterface;
    }

    wl_display* (*connect)(const char*);
    void (*disconnect)(wl_display*);
    int (*roundtrip)(wl_display*);
    wl_proxy* (*marshal)(wl_proxy*, uint32_t, const wl_interface*, uint32_t, uint32_t, ...);
    uint32_t (*version)(wl_proxy*);
    int (*addListener)(wl_proxy*, void (**)(void), void*);
    void (*destroy)(wl_proxy*);
    const wl_interface* registryInterface;
};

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
    client.addListener(registry,
        reinterpret_cast<void (**)(void)>(const_cast<wl_registry_listener*>(&listener)), &offered);
    client.roundtrip(display);
    client.destroy(registry);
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
    qputenv("QT_QPA_PLATFORM", decorates ? QByteArray("wayland") : QByteArray("xcb"));
}

} // namespace oxilc
