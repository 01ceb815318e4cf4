// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

#include "ui/picture_board.h"

#include <QPainter>

namespace oxilc {

PictureBoard::PictureBoard(QImage picture, QWidget* parent) :
    QWidget(parent),
    m_picture(std::move(picture))
{
    // The picture covers the whole board, so nothing is filled beneath it.
    setBackgroundRole(QPalette::Window);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBoard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // At a high scale factor each picture pixel becomes a block of device pixels: crisp,
    // never smoothed, since SmoothPixmapTransform stays off.
    painter.drawImage(QPoint(0, 0), m_picture);
}

} // namespace oxilc
