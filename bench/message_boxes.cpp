// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

// The floor under what a message box costs: a Qt 6 Widgets program that does nothing but open a
// box with one OK button over its window, as the About box is, let it paint, answer it and let
// it be deleted, again and again. Prints the heap in use (glibc's count of the bytes that malloc
// has handed out and not had back) and the resident memory after the first box and every `step`
// boxes, and both again once Qt's pixmap cache has been emptied, which shows what that cache
// held of the growth.
//
// Usage: qt_message_boxes <boxes> <step>
// Prints "<boxes> <heap bytes> <VmRSS KiB>" lines, the last with "cleared" for the boxes.
#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPixmapCache>
#include <QPointer>
#include <QWindow>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>

namespace {

long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

void report(const char* boxes)
{
    std::printf("%s %zu %ld\n", boxes, mallinfo2().uordblks, residentKiB());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const long boxes = argc == 3 ? std::strtol(argv[1], nullptr, 10) : 0;
    const long step = argc == 3 ? std::strtol(argv[2], nullptr, 10) : 0;
    if (boxes < 1 || step < 1) {
        std::fprintf(stderr, "usage: qt_message_boxes <boxes> <step>\n");
        return 2;
    }
    QWidget window;
    window.resize(218, 228);
    window.show();
    for (long i = 1; i <= boxes; ++i) {
        auto* box = new QMessageBox(QMessageBox::NoIcon, QStringLiteral("Box"),
            QStringLiteral("A box with one OK button."), QMessageBox::Ok, &window);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowModality(Qt::ApplicationModal);
        box->show();
        // The box paints its buttons, the OK button's icon with them, once it is on screen.
        while (!box->windowHandle()->isExposed())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        box->repaint();
        const QPointer<QMessageBox> open(box);
        box->button(QMessageBox::Ok)->click();
        while (open) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
        if (i == 1 || i % step == 0)
            report(QByteArray::number(qlonglong(i)).constData());
    }
    QPixmapCache::clear();
    report("cleared");
    return 0;
}
