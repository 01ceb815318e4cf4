// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

#include "ui/menu_bar_keys.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenuBar>

namespace oxilc {

// The bar is the parent, so this object is deleted together with the bar it watches.
MenuBarKeys::MenuBarKeys(QMenuBar* bar, QAction* first, QWidget* fallback) :
    QObject(bar),
    m_bar(bar),
    m_first(first),
    m_fallback(fallback)
{
    // The filter sees the bar's key presses before the bar itself handles them.
    m_bar->installEventFilter(this);
}

void MenuBarKeys::toggle()
{
    m_bar->hasFocus() ? leave() : enter();
}

void MenuBarKeys::enter()
{
    // Kept in a QPointer: if that widget is deleted before leave runs, the pointer reads null and
    // leave gives the keyboard to the fallback instead.
    m_focusBefore = m_bar->window()->focusWidget();
    m_bar->setFocus(Qt::MenuBarFocusReason);
    m_bar->setActiveAction(m_first);
}

void MenuBarKeys::leave()
{
    m_bar->setActiveAction(nullptr);
    QWidget* back = m_focusBefore != nullptr ? m_focusBefore.data() : m_fallback;
    back->setFocus(Qt::OtherFocusReason);
}

bool MenuBarKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_bar && event->type() == QEvent::KeyPress && m_bar->hasFocus()) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            if (QAction* command = m_bar->activeAction()) {
                // The keyboard goes back off the bar before the command runs, so nothing the
                // command opens finds the bar still holding it.
                leave();
                command->trigger();
            }
            // The key is eaten even with no highlighted command, so the bar never handles Enter,
            // Return or Space itself while it has the focus.
            return true;
        case Qt::Key_Escape:
            leave();
            return true;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace oxilc
