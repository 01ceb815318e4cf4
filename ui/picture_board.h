#pragma once

#include <QImage>
#include <QWidget>

namespace oxilc {

// The window's client area: the system window colour with a picture drawn over it at the
// picture's own size from the top-left corner, cut off at the edges, never scaled to fit.
class PictureBoard : public QWidget {
public:
    PictureBoard(QImage picture, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_picture;
};

} // namespace oxilc
