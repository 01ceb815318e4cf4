// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

#include "ui/readout_label.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace oxilc {

ReadoutLabel::ReadoutLabel(const QFont& font, int floorPixelSize, QWidget* parent) :
    QLabel(parent),
    m_font(font),
    m_floorPixelSize(floorPixelSize)
{
    setFont(font);
    //: What a screen reader calls the calculator's display.
    setAccessibleDescription(QCoreApplication::translate("oxilc::ReadoutLabel", "Readout"));
}

void ReadoutLabel::paintEvent(QPaintEvent* event)
{
    // Painting the background here rather than letting Qt fill it keeps the readout from
    // counting as opaque, so the picture board beneath repaints one plain rectangle, which Qt
    // copies straight to the screen, instead of a region that it splits over worker threads.
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    painter.end();
    QLabel::paintEvent(event);
}

int ReadoutLabel::room(const QFont& font) const
{
    // QLabel sets a framed, right-aligned text in from the right by half an "x" of its font
    // (less the margin); the same space stays free at the left, so a long text never touches
    // the border.
    const int indent = this->indent() >= 0
        ? this->indent()
        : QFontMetrics(font).horizontalAdvance(u'x') / 2 - margin();
    return contentsRect().width() - 2 * margin() - 2 * std::max(indent, 0);
}

void ReadoutLabel::showText(const QString& text)
{
    QFont font = m_font;
    int size = m_font.pixelSize();
    int width = QFontMetrics(font).horizontalAdvance(text);
    if (width > room(font)) {
        // Widths shrink about in proportion to the size: jump close to the size that fits,
        // then step down, so that even a very long entry costs only a few measurements.
        size = std::clamp(size * room(font) / std::max(width, 1), m_floorPixelSize, size);
        for (;; --size) {
            font.setPixelSize(size);
            width = QFontMetrics(font).horizontalAdvance(text);
            if (width <= room(font) || size == m_floorPixelSize)
                break;
        }
    }
    if (font != this->font())
        setFont(font);
    const int fitted = room(font);
    setText(width <= fitted ? text : QFontMetrics(font).elidedText(text, Qt::ElideLeft, fitted));
    setToolTip(text);
    // The whole text, for a screen reader that reads the readout; the announcer speaks it.
    setAccessibleName(text);
}

} // namespace oxilc
