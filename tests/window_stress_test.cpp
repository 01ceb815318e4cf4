// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

// 200,000 random clicks on the real window, every warning box answered as it comes: the
// program must neither crash nor hang, and no box may stay open. (What the boxes cost in memory
// is measured by bench/box_memory.sh.)
#include "ui/calculator_window.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <random>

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
        std::mt19937 random(20261212);
        std::uniform_int_distribution<qsizetype> pick(0, keys.size() - 1);
        for (int i = 0; i < clicks; ++i)
            QTest::mouseClick(keys[pick(random)], Qt::LeftButton);
        qInfo("%d clicks, %d warnings answered", clicks, answered);
        QVERIFY(answered > 0);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }
};

QTEST_MAIN(WindowStressTest)
#include "window_stress_test.moc"
