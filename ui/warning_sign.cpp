// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

#include "ui/warning_sign.h"

#include <QMessageBox>

namespace oxilc {

void WarningSign::show(QMessageBox& box, qreal ratio)
{
    QStyle* style = box.style();
    const int side = style->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
    // Compared with what was asked for, not with the picture: a style whose sign is smaller
    // than the box's icon size (Fusion's is 32 pixels, its boxes' icons 48) gives a smaller
    // picture, and at a lower scale, than asked.
    if (m_style != style || m_side != side || m_ratio != ratio) {
        m_sign = style->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, &box)
                     .pixmap(QSize(side, side), ratio);
        m_style = style;
        m_side = side;
        m_ratio = ratio;
    }
    box.setIconPixmap(m_sign);
}

} // namespace oxilc
