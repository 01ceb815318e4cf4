// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

// 200,000 random clicks on the real window, every warning box answered as it comes: the
// program must neither crash nor grow in memory once it has settled.
#include "ui/calculator_window.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <random>

namespace {

// Resident memory of this process in KiB.
long residentKiB()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

} // namespace

class WindowStressTest : public QObject {
    Q_OBJECT

private slots:
    void randomClicks()
    {
        oxilc::Calculator window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto keys = window.centralWidget()->findChildren<QPushButton*>();
        QCOMPARE(keys.size(), 19);

        // The timer fires only inside a box's own event loop, since the clicks below run
        // without one: it answers each box as soon as it is shown.
        int answered = 0;
        QTimer answer;
        answer.setInterval(0);
        connect(&answer, &QTimer::timeout, [&answered] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                box->button(QMessageBox::Ok)->click();
                ++answered;
            }
        });
        answer.start();

        constexpr int clicks = 200'000;
        constexpr int settled = 1'000;
        std::mt19937 random(20261212);
        std::uniform_int_distribution<qsizetype> pick(0, keys.size() - 1);
        long afterSettling = 0;
        for (int i = 0; i < clicks; ++i) {
            QTest::mouseClick(keys[pick(random)], Qt::LeftButton);
            if (i + 1 == settled)
                afterSettling = residentKiB();
        }
        const long atEnd = residentKiB();
        qInfo("%d clicks, %d warnings answered; resident memory %ld KiB after %d clicks, "
              "%ld KiB at the end",
            clicks, answered, afterSettling, settled, atEnd);
        QVERIFY(answered > 0);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
#if defined(__SANITIZE_ADDRESS__)
        // AddressSanitizer holds freed memory in quarantine, so resident memory says nothing.
#else
        QVERIFY2(atEnd <= afterSettling + afterSettling / 20 + 1024,
            "resident memory grew over the run");
#endif
    }
};

QTEST_MAIN(WindowStressTest)
#include "window_stress_test.moc"
