// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

#include "ui/warning_sign.h"

#include <QMessageBox>

namespace oxilc {

void WarningSign::show(QMessageBox& box, qreal ratio)
{
    QStyle* style = box.style();
    const int side = style->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
    if (m_sign.isNull() || m_style != style || m_sign.devicePixelRatio() != ratio
        || m_sign.deviceIndependentSize() != QSizeF(side, side)) {
        m_sign = style->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, &box)
                     .pixmap(QSize(side, side), ratio);
        m_style = style;
    }
    box.setIconPixmap(m_sign);
}

} // namespace oxilc
