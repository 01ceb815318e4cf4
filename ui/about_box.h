// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

#pragma once

#include <QMessageBox>

class QLabel;
class QScrollArea;

namespace oxilc {

// The About box: a message box with a title, a text and an OK button, no icon, that opens inside
// the free area of its screen however small that is (a small screen, a large scale factor).
// Qt sizes a message box to its text at a width that fits the screen, but at any height; where
// the box is larger than the free area, it takes the area's whole width, so that its text wraps
// into the fewest lines, and where it is still too tall, its text scrolls.
class AboutBox : public QMessageBox {
    Q_OBJECT

public:
    // The box over `parent`, not yet shown.
    AboutBox(const QString& title, const QString& text, QWidget* parent);

protected:
    // Qt sizes the box anew when it is shown and on every layout request; the box then fits
    // itself into the free area.
    bool event(QEvent* event) override;

private:
    // Sizes the box to the free area of its screen, less a frame as large as its parent window's,
    // and moves it inside; a box that fits as Qt made it stays as it is.
    void fitIntoScreen();
    // Moves the text's label into a scroll area in its place; where the box's layout is not the
    // grid that Qt gives a message box, the text stays as it is, cut at the box's foot.
    void scrollText();

    // Qt's own label for the text.
    QLabel* m_text = nullptr;
    QScrollArea* m_scroll = nullptr;
};

} // namespace oxilc
