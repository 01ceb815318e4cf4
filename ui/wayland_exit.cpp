// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

#include "ui/wayland_exit.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

namespace oxilc {

void endOnWaylandWithoutTeardown(int status)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    if (QGuiApplication::platformName() == QLatin1String("wayland")) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
#else
    static_cast<void>(status);
#endif
}

} // namespace oxilc
