// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

#include "ui/about_box.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QWindow>

#include <algorithm>

namespace oxilc {

AboutBox::AboutBox(const QString& title, const QString& text, QWidget* parent) :
    QMessageBox(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent)
{
    // The label that Qt shows the text in; no other label of the box has that text.
    for (QLabel* label : findChildren<QLabel*>())
        if (label->text() == text)
            m_text = label;
}

bool AboutBox::event(QEvent* event)
{
    const bool handled = QMessageBox::event(event);
    if (event->type() == QEvent::Show || event->type() == QEvent::LayoutRequest)
        fitIntoScreen();
    return handled;
}

void AboutBox::fitIntoScreen()
{
    if (m_text == nullptr || screen() == nullptr)
        return;
    // The box's own frame is known only once the window system has framed it: it is taken to
    // be as large as the window's.
    QMargins frame;
    if (const QWidget* parent = parentWidget())
        if (const QWindow* window = parent->window()->windowHandle())
            frame = window->frameMargins();
    const QRect free = screen()->availableGeometry();
    const QSize room = free.size().shrunkBy(frame);
    if (m_scroll == nullptr && width() <= room.width() && height() <= room.height())
        return;
    m_text->setWordWrap(true);
    int boxHeight = room.height();
    if (m_scroll == nullptr) {
        layout()->activate();
        boxHeight = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(room.width())
                                                  : layout()->totalMinimumSize().height();
        if (boxHeight > room.height()) {
            scrollText();
            boxHeight = room.height();
        }
    }
    setFixedSize(room.width(), boxHeight);
    // As near to where Qt put it as the free area allows; a window's position is its frame's.
    const QSize outer = size().grownBy(frame);
    move(std::max(free.left(), std::min(x(), free.left() + free.width() - outer.width())),
        std::max(free.top(), std::min(y(), free.top() + free.height() - outer.height())));
    // As Qt's own sizing does: the layout takes the new size now, and the requests that the
    // sizing itself posted are answered.
    layout()->activate();
    QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
}

void AboutBox::scrollText()
{
    auto* grid = qobject_cast<QGridLayout*>(layout());
    const int index = grid != nullptr ? grid->indexOf(m_text) : -1;
    if (index < 0)
        return;
    int row = 0;
    int column = 0;
    int rows = 0;
    int columns = 0;
    grid->getItemPosition(index, &row, &column, &rows, &columns);
    grid->removeWidget(m_text);
    m_scroll = new QScrollArea;
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setWidgetResizable(true);
    m_scroll->setWidget(m_text);
    grid->addWidget(m_scroll, row, column, rows, columns);
}

} // namespace oxilc
