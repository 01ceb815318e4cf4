// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

#include "tests/window_fixture.h"

#include <QClipboard>

class WindowAccessibilityTest : public WindowFixture {
    Q_OBJECT

private slots:
    // A screen reader hears every new readout: each text becomes the name, with an event.
    void readoutAnnouncesEachText()
    {
        QAccessible::setActive(true);
        if (!QAccessible::isActive())
            QSKIP("this platform has no accessibility bridge; the X11 run covers it");
        const QStringList announced = namesRaised(
            [](QAccessibleEvent* event) {
                return event->type() == QAccessible::NameChanged
                    && event->object()->objectName() == "Readout";
            },
            [this] { click("7 + 7 ="); });
        QCOMPARE(announced, QStringList({local("."), local("7."), local("."), local("7."), "14"}));
        QCOMPARE(readout()->accessibleDescription(),
            QCoreApplication::translate("oxilc::ReadoutLabel", "Readout"));
    }

    // A screen reader hears the readout, as a notification that appears, after every key but a
    // digit or the point, and after a number is pasted; not after a refused paste.
    void resultsAreAnnounced()
    {
        QAccessible::setActive(true);
        if (!QAccessible::isActive())
            QSKIP("this platform has no accessibility bridge; the X11 run covers it");
        const QStringList announced = namesRaised(
            [](QAccessibleEvent* event) {
                return event->type() == QAccessible::ObjectShow
                    && event->accessibleInterface()->role() == QAccessible::Notification;
            },
            [this] {
                click("7 + 7 . 5 =");
                QTest::keyClick(m_window.get(), Qt::Key_Percent);
                QGuiApplication::clipboard()->setText("words");
                QTest::keyClick(m_window.get(), Qt::Key_V, Qt::ControlModifier);
                QGuiApplication::clipboard()->setText("42");
                QTest::keyClick(m_window.get(), Qt::Key_V, Qt::ControlModifier);
            });
        QCOMPARE(
            announced, QStringList({local("7."), local("14.5"), local("0.145"), local("42.")}));
    }
};

QTEST_MAIN(WindowAccessibilityTest)
#include "window_accessibility_test.moc"
