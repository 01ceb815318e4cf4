// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

#include "ui/platform_size_keeper.h"

#include <QTest>
#include <QWidget>
#include <QWindow>

#include <memory>

using oxilc::PlatformSizeKeeper;

// A fixed-size window's platform window that the platform leaves larger than the window gets its
// one size back, as a compositor may leave it after full screen.
class PlatformSizeKeeperTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QWidget> m_window;
    PlatformSizeKeeper* m_keeper = nullptr;
    QSize m_fixed {218, 203};
    QSize m_large {640, 480};

    QWindow* platform() const { return m_window->windowHandle(); }

private slots:
    void init()
    {
        m_window = std::make_unique<QWidget>();
        m_window->setFixedSize(m_fixed);
        m_keeper = new PlatformSizeKeeper(m_window.get());
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    void cleanup() { m_window.reset(); }

    void largerPlatformWindowTakesTheOneSizeBack()
    {
        platform()->resize(m_large);
        QTRY_COMPARE(platform()->size(), m_fixed);
        QCOMPARE(m_window->size(), m_fixed);
    }

    // A compositor that insists has its way after the last correction, until the window hands
    // back a state again.
    void correctionsAreBounded()
    {
        for (int i = 0; i < PlatformSizeKeeper::maxCorrections; ++i) {
            platform()->resize(m_large);
            QTRY_COMPARE(platform()->size(), m_fixed);
        }
        platform()->resize(m_large);
        QTest::qWait(50);
        QCOMPARE(platform()->size(), m_large);
        m_keeper->stateHandedBack();
        QTRY_COMPARE(platform()->size(), m_fixed);
    }

    // Maximized and full screen are the window's to hand back; the keeper leaves them alone.
    void maximizedIsLeftAlone()
    {
        m_window->setWindowState(Qt::WindowMaximized);
        QTRY_VERIFY(platform()->width() > m_fixed.width());
        QTest::qWait(50);
        QVERIFY(platform()->width() > m_fixed.width());
    }
};

QTEST_MAIN(PlatformSizeKeeperTest)
#include "platform_size_keeper_test.moc"
