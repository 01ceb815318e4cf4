// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

#pragma once

#include <QObject>
#include <QPointer>

class QAction;
class QMenuBar;
class QWidget;

namespace oxilc {

// The menu bar worked from the keyboard, as in other desktop programs, whether or not the
// platform style navigates menu bars by keyboard itself: the bar takes the keyboard with its
// first command highlighted; Enter or Space then runs the highlighted command and Escape hands
// the keyboard back.
class MenuBarKeys : public QObject {
public:
    // Watches `bar`'s keys; `first` is the command highlighted on entering, and `fallback` takes
    // the keyboard back when the widget that had it is gone.
    MenuBarKeys(QMenuBar* bar, QAction* first, QWidget* fallback);

    // Puts the keyboard on the menu bar, or, where it is there already, gives it back to the
    // widget that had it before.
    void toggle();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void enter();
    void leave();

    QMenuBar* m_bar;
    QAction* m_first;
    QWidget* m_fallback;
    QPointer<QWidget> m_focusBefore;
};

} // namespace oxilc
