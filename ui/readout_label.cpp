#include "ui/readout_label.h"

#include <QFontMetrics>

#include <algorithm>

namespace oxilc {

ReadoutLabel::ReadoutLabel(const QFont& font, int floorPixelSize, QWidget* parent) :
    QLabel(parent),
    m_font(font),
    m_floorPixelSize(floorPixelSize)
{
    setFont(font);
    setAccessibleDescription(QStringLiteral("Readout"));
}

void ReadoutLabel::showText(const QString& text)
{
    const int room = contentsRect().width() - 2 * margin() - 2;
    QFont font = m_font;
    int size = m_font.pixelSize();
    int width = QFontMetrics(font).horizontalAdvance(text);
    if (width > room) {
        // Widths shrink about in proportion to the size: jump close to the size that fits,
        // then step down, so that even a very long entry costs only a few measurements.
        size = std::clamp(size * room / std::max(width, 1), m_floorPixelSize, size);
        for (;; --size) {
            font.setPixelSize(size);
            width = QFontMetrics(font).horizontalAdvance(text);
            if (width <= room || size == m_floorPixelSize)
                break;
        }
    }
    if (font != this->font())
        setFont(font);
    setText(width <= room ? text : QFontMetrics(font).elidedText(text, Qt::ElideLeft, room));
    setToolTip(text);
    // Setting the name raises the accessibility event for a changed name, which a screen reader
    // announces.
    setAccessibleName(text);
}

} // namespace oxilc
