#pragma once

#include <QProxyStyle>

namespace oxilc {

// The platform's own style, less the icon of the menu bar's overflow button. A menu bar builds
// that button, and so decodes its icon, when it is made; decoding makes Qt load every image
// plugin it has. The one short command of this window always fits, so the button never shows
// and the program starts without touching an image plugin.
class CalculatorStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
        const QWidget* widget = nullptr) const override;
};

} // namespace oxilc
