// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

#include "ui/wayland_exit.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

// Whether the build has LeakSanitizer, whose check at exit std::_Exit would skip: GCC says so
// for AddressSanitizer by a macro, clang by __has_feature (also for LeakSanitizer alone).
#if defined(__SANITIZE_ADDRESS__)
#define OXILC_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
#define OXILC_LEAK_CHECKED 1
#endif
#endif
#ifdef OXILC_LEAK_CHECKED
#include <sanitizer/lsan_interface.h>
#endif

namespace oxilc {

void endOnWaylandWithoutTeardown(int status)
{
    if (QGuiApplication::platformName() != QLatin1String("wayland"))
        return;
    std::fflush(nullptr);
#ifdef OXILC_LEAK_CHECKED
    // Ends the program itself where it finds a leak; what the teardown would free is still
    // reachable here, so only what nothing holds any more is reported.
    __lsan_do_leak_check();
#endif
    std::_Exit(status);
}

} // namespace oxilc
