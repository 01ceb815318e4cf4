// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

#include "ui/calculator_style.h"

#include <QPainter>
#include <QStyleOption>

namespace oxilc {

QIcon CalculatorStyle::standardIcon(
    StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    if (icon == SP_ToolBarHorizontalExtensionButton)
        return {};
    return QProxyStyle::standardIcon(icon, option, widget);
}

void CalculatorStyle::drawControl(ControlElement element, const QStyleOption* option,
    QPainter* painter, const QWidget* widget) const
{
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element != CE_MenuBarEmptyArea)
        return;
    // Only the bottom two rows, where no command draws its text.
    const QRect& bar = option->rect;
    painter->save();
    painter->setClipRect(QRect(bar.left(), bar.bottom() - 1, bar.width(), 2));
    QProxyStyle::drawControl(element, option, painter, widget);
    painter->restore();
}

} // namespace oxilc
