// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

#include "ui/platform_size_keeper.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace oxilc {

PlatformSizeKeeper::PlatformSizeKeeper(QWidget* window) : QObject(window), m_window(window)
{
    m_window->installEventFilter(this);
}

bool PlatformSizeKeeper::eventFilter(QObject* watched, QEvent* event)
{
    // The platform window exists once the window is shown; the widget hears nothing of a size
    // of the platform window past its own maximum, so the platform window is watched itself.
    if (watched == m_window && event->type() == QEvent::Show) {
        if (QWindow* platform = m_window->windowHandle()) {
            connect(platform, &QWindow::widthChanged, this, &PlatformSizeKeeper::checkSoon,
                Qt::UniqueConnection);
            connect(platform, &QWindow::heightChanged, this, &PlatformSizeKeeper::checkSoon,
                Qt::UniqueConnection);
        }
    }
    return QObject::eventFilter(watched, event);
}

void PlatformSizeKeeper::stateHandedBack()
{
    m_corrections = 0;
    checkSoon();
}

void PlatformSizeKeeper::checkSoon()
{
    QTimer::singleShot(0, this, &PlatformSizeKeeper::correct);
}

void PlatformSizeKeeper::correct()
{
    QWindow* platform = m_window->windowHandle();
    const QSize fixed = m_window->maximumSize();
    if (platform == nullptr || m_corrections == maxCorrections
        || (m_window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        || (platform->width() <= fixed.width() && platform->height() <= fixed.height()))
        return;
    ++m_corrections;
    platform->resize(fixed);
}

} // namespace oxilc
