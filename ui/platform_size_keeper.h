// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

#pragma once

#include <QObject>

class QWidget;

namespace oxilc {

// Works round Qt 6.8 on Wayland (seen with Sway 1.10 on Debian 13; not with Qt 6.4 and Sway 1.7),
// which sizes a window's platform window as the compositor configures it, past the widget's maximum
// size too, while the widget keeps its fixed size: Sway hands a window that leaves full screen the
// full-screen size, and the calculator would sit in a corner of a grey window. Once the platform
// has finished resizing, the platform window takes the widget's one size back. A compositor that
// insists is given its way after maxCorrections corrections, until the window next hands back a
// maximized or full-screen state, so that the two never resize the window back and forth for
// ever. Delete this class when no supported Qt does it.
class PlatformSizeKeeper : public QObject {
public:
    static constexpr int maxCorrections = 5;

    // Watches `window`'s platform window from its first show on.
    explicit PlatformSizeKeeper(QWidget* window);

    // The window has handed back a maximized or full-screen state, after which a compositor may
    // configure a larger size: corrections are counted anew, and the size is looked at.
    void stateHandedBack();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Once the events at hand are handled, corrects the platform window's size if the platform
    // left it larger than the widget's maximum, outside the maximized and full-screen states.
    void checkSoon();
    void correct();

    QWidget* m_window;
    int m_corrections = 0;
};

} // namespace oxilc
