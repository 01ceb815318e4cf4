// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

#pragma once

#include <QPixmap>
#include <QPointer>
#include <QStyle>

class QMessageBox;

namespace oxilc {

// The warning boxes' sign as a picture of the program's own, drawn again only for another style,
// icon size or scale. Works round Qt 6.8 (seen on Debian 13's 6.8.2; not on 6.4), which keeps
// one more copy of the sign in the style's shared icon for every box given the Warning icon
// (QPixmapIconEngine::scaledPixmap), some 12 KiB a box for the life of the program. Delete this
// class, and give the boxes QMessageBox::Warning, when no supported Qt does it.
class WarningSign {
public:
    // Gives `box` the sign as its style draws it, at `ratio` device pixels a pixel: the scale of
    // the screen that the box opens on.
    void show(QMessageBox& box, qreal ratio);

private:
    QPixmap m_sign;
    // What it was drawn for: the style, the icon size and the scale.
    QPointer<QStyle> m_style;
    int m_side = 0;
    qreal m_ratio = 0;
};

} // namespace oxilc
