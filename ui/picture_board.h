// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

#pragma once

#include <QImage>
#include <QWidget>

namespace oxilc {

// The window's client area: a picture drawn at its own size from the top-left corner, cut off at
// the edges, never scaled to fit. It covers the whole board, so no window colour is painted
// beneath it.
class PictureBoard : public QWidget {
public:
    PictureBoard(QImage picture, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_picture;
};

} // namespace oxilc
