// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

#pragma once

#include <QProxyStyle>

namespace oxilc {

// The platform's own style, with two mends:
// - No icon for the menu bar's overflow button. A menu bar builds that button, and so decodes
//   its icon, when it is made; decoding makes Qt load every image plugin it has. The one short
//   command of this window always fits, so the button never shows and the program starts
//   without touching an image plugin.
// - One unbroken line under the menu bar at any scale factor.
class CalculatorStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
        const QWidget* widget = nullptr) const override;
    // The area around the menu bar's commands is drawn as the style draws it, and then its
    // bottom edge once more across the whole bar: the style draws that line in pieces, under
    // each command and under the rest, which leave a device pixel between them at scale factors
    // such as 1.5 and 2.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
};

} // namespace oxilc
