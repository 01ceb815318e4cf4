// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

#pragma once

#include <QLabel>

namespace oxilc {

// The readout: a label that shows a text whole whenever it can. A text wider than the label
// is drawn in a smaller font, down to a floor size; beyond that the label shows the text's right
// end, where typing happens, behind a leading "…". The full text is always the tooltip and the
// accessible name, so a screen reader that reads the readout (on a user's review command, say)
// reads the whole number, never the cut one. Readouts are spoken as they come by
// ResultAnnouncer, as screen readers speak a name change only of the focused object.
class ReadoutLabel : public QLabel {
public:
    ReadoutLabel(const QFont& font, int floorPixelSize, QWidget* parent = nullptr);

    // Shows `text`, fitted to the label's width as above.
    void showText(const QString& text);

protected:
    // Fills the readout with its background colour before the label draws its frame and text.
    void paintEvent(QPaintEvent* event) override;

private:
    // The width that a text in `font` may take.
    int room(const QFont& font) const;

    QFont m_font;
    int m_floorPixelSize;
};

} // namespace oxilc
