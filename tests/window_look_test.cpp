// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

#include "tests/window_fixture.h"

#include "ui/embedded_image.h"

#include <QMenuBar>
#include <QPalette>
#include <QScreen>

namespace {

// The client area, which the background picture fills, in pixels at scale factor 1.
constexpr QSize clientSize(218, 203);

// The order in which Tab visits the keys, from "0".
const QStringList tabOrder = {"Number0", "Number1", "Number2", "Number3", "Number4", "Number5",
    "Number6", "Number7", "Number8", "Number9", "Cancel", "CancelEntry", "Operator1", "Operator3",
    "Operator2", "Operator0", "Operator4", "Percent", "Decimal"};

} // namespace

class WindowLookTest : public WindowFixture {
    Q_OBJECT

private:
    // The room that the readout gives a text in `font`: its contents less the label's indent at
    // the right and as much again at the left.
    int readoutRoom(const QFont& font) const
    {
        return readout()->contentsRect().width()
            - 2 * (QFontMetrics(font).horizontalAdvance('x') / 2);
    }

    // The columns, from the readout's left edge, before its first pixel of text.
    int leftGap() const
    {
        const QImage shot = readout()->grab().toImage();
        const int scale = qRound(shot.devicePixelRatio());
        for (int x = scale; x < shot.width(); ++x)
            for (int y = 3 * scale; y < shot.height() - 3 * scale; ++y)
                if (shot.pixelColor(x, y) != QColor(0, 0, 0))
                    return x / scale;
        return shot.width() / scale;
    }

private slots:
    // The first paint copies the picture straight to the screen: it starts no worker threads,
    // as a region of many pieces would, for the parallel fills of Qt's raster engine.
    void firstPaintStartsNoThreads()
    {
        if (m_window->devicePixelRatio() != 1)
            QSKIP("scaled, the platform style's own key frames are filled through worker threads");
        QVERIFY(m_window->centralWidget()->testAttribute(Qt::WA_OpaquePaintEvent));
        m_window->repaint();
        QTest::qWait(50);
        QCOMPARE(threadCount(), m_threadsAtStart);
    }

    void controlTable_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("face");
        QTest::addColumn<QString>("spoken");

        QTest::newRow("Number0") << "0" << QRect(0, 104, 32, 24) << "Penyae"
                                 << "0";
        QTest::newRow("Number1") << "1" << QRect(0, 128, 32, 24) << "Pyxidium Quick"
                                 << "1";
        QTest::newRow("Number2") << "2" << QRect(32, 128, 31, 24) << "Pyxidium Quick"
                                 << "2";
        QTest::newRow("Number3") << "3" << QRect(64, 128, 32, 24) << "Pyxidium Quick"
                                 << "3";
        QTest::newRow("Number4") << "4" << QRect(0, 152, 32, 24) << "Pyxidium Quick"
                                 << "4";
        QTest::newRow("Number5") << "5" << QRect(32, 152, 32, 24) << "Pyxidium Quick"
                                 << "5";
        QTest::newRow("Number6") << "6" << QRect(64, 152, 32, 24) << "Pyxidium Quick"
                                 << "6";
        QTest::newRow("Number7") << "7" << QRect(0, 176, 32, 24) << "Pyxidium Quick"
                                 << "7";
        QTest::newRow("Number8") << "8" << QRect(32, 176, 32, 24) << "Pyxidium Quick"
                                 << "8";
        QTest::newRow("Number9") << "9" << QRect(64, 176, 32, 24) << "Penyae"
                                 << "9";
        QTest::newRow("Cancel") << "C" << QRect(184, 24, 32, 24) << "Penyae"
                                << "Clear";
        QTest::newRow("CancelEntry") << "CE" << QRect(152, 24, 32, 24) << "Penyae"
                                     << "Clear entry";
        QTest::newRow("Operator1") << "+" << QRect(184, 56, 32, 24) << "Penyae"
                                   << "Plus";
        QTest::newRow("Operator3") << "-" << QRect(184, 80, 32, 24) << "Promenade"
                                   << "Minus";
        QTest::newRow("Operator2") << "X" << QRect(184, 152, 32, 24) << "Penyae"
                                   << "Multiply";
        QTest::newRow("Operator0") << "/" << QRect(184, 104, 32, 24) << "Tango"
                                   << "Divide";
        QTest::newRow("Operator4") << "=" << QRect(184, 176, 32, 24) << "Penyae"
                                   << "Equals";
        QTest::newRow("Percent") << "%" << QRect(184, 128, 32, 24) << "University"
                                 << "Percent";
        // The point key's caption is the readout's separator: systemSeparator, among the keys'
        // tests, tells.
        QTest::newRow("Decimal") << QString() << QRect(32, 104, 31, 24) << "Pyxidium Quick"
                                 << "Decimal point";
    }

    // Every key: caption, place, font, tab position, and a push button that is no default.
    void controlTable()
    {
        QFETCH(QString, caption);
        QFETCH(QRect, geometry);
        QFETCH(QString, face);
        QFETCH(QString, spoken);
        const QString name = QTest::currentDataTag();
        QPushButton* button = key(name);
        if (!caption.isEmpty())
            QCOMPARE(button->text(), caption);
        QCOMPARE(button->accessibleName(), shown(qPrintable(spoken)));
        QCOMPARE(button->geometry(), geometry);
        expectFace(button->font(), face);
        QCOMPARE(button->font().pixelSize(), 13);
        QCOMPARE(button->font().weight(), QFont::Bold);
        QVERIFY(
            !button->font().italic() && !button->font().underline() && !button->font().strikeOut());
        QVERIFY(!button->isDefault() && !button->autoDefault());
        QVERIFY(button->isEnabled() && button->isVisible());
        QCOMPARE(button->focusPolicy(), Qt::StrongFocus);
        QVERIFY2(button->accessibleDescription().startsWith(shown("Keyboard: %1").arg("")),
            qPrintable(button->accessibleDescription()));

        // Its tab index is its place in the focus chain, counted from "0".
        QWidget* walker = key("Number0");
        for (int steps = 0; steps < tabOrder.indexOf(name); ++steps)
            walker = walker->nextInFocusChain();
        QCOMPARE(walker, button);
    }

    void frameAndReadout()
    {
        QCOMPARE(m_window->windowTitle(), shown("Oxil Calculator (Alpha Release)."));
        const Qt::WindowFlags flags = m_window->windowFlags();
#ifdef Q_OS_WIN
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
#else
        // A tool window gets no keyboard focus from Linux window managers.
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Window);
#endif
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(m_window->minimumSize(), m_window->maximumSize());
        QCOMPARE(board()->size(), clientSize);
        const QPoint offCentre
            = m_window->geometry().center() - m_window->screen()->availableGeometry().center();
        // Centred up to the frame, which the platform draws around the window.
        QVERIFY2(offCentre.manhattanLength() <= 8, "the window does not open centred");
        QCOMPARE(board()->mapTo(m_window.get(), QPoint(0, 0)).y(), m_window->menuBar()->height());

        const QList<QAction*> commands = m_window->menuBar()->actions();
        QCOMPARE(commands.size(), 1);
        QCOMPARE(commands[0]->text(), shown("&About OxilC"));
        QVERIFY(commands[0]->menu() == nullptr);

        QCOMPARE(readout()->text(), local("0."));
        QCOMPARE(readout()->geometry(), QRect(0, 0, 216, 25));
        expectFace(readout()->font(), "Penyae");
        QCOMPARE(readout()->font().pixelSize(), 16);
        QCOMPARE(readout()->font().weight(), QFont::Bold);
        QCOMPARE(readout()->focusPolicy(), Qt::NoFocus);
        QCOMPARE(readout()->frameStyle(), int(QFrame::Panel | QFrame::Sunken));
        QCOMPARE(readout()->alignment(), Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
        QCOMPARE(QApplication::focusWidget(), key("Number0"));
        QCOMPARE(m_window->windowIcon().availableSizes().value(0), QSize(16, 16));

        // C and CE lie in front of the readout's bottom row.
        QCOMPARE(board()->childAt(170, 24), key("CancelEntry"));
        QCOMPARE(board()->childAt(200, 24), key("Cancel"));
    }

    // The window opens centred where it fits; where it is larger than the screen's free area
    // (WindowSmallScreen runs this at a scale factor that makes it so), with its top-left, the
    // title bar and the readout, on the screen.
    void topLeftOnTheScreen()
    {
        const QRect free = m_window->screen()->availableGeometry();
        const QRect frame = m_window->frameGeometry();
        QVERIFY2(free.contains(frame.topLeft()),
            qPrintable(QString("the window's top-left at %1, %2").arg(frame.x()).arg(frame.y())));
        if (frame.width() > free.width())
            QCOMPARE(frame.left(), free.left());
        if (frame.height() > free.height())
            QCOMPARE(frame.top(), free.top());
    }

    // The line under the menu bar runs unbroken under "About OxilC" and beyond, at any scale
    // factor (the last device column excepted, where Qt ends every line).
    void menuBarLine()
    {
        const QImage bar = m_window->menuBar()->grab().toImage();
        const int middle = bar.width() / 2;
        int lines = 0;
        for (int y = bar.height() - 4; y < bar.height(); ++y) {
            const QColor colour = bar.pixelColor(middle, y);
            if (colour == bar.pixelColor(middle, 0))
                continue;
            ++lines;
            for (int x = 0; x < bar.width() - 1; ++x)
                QVERIFY2(bar.pixelColor(x, y) == colour,
                    qPrintable(QString("a break at %1, %2").arg(x).arg(y)));
        }
        QVERIFY(lines > 0);
    }

    // What the user sees: orange on black in the readout, the picture in the gaps, unscaled.
    // At a scale factor above 1 the layout stays and every picture pixel becomes a sharp block.
    void colours()
    {
        click("1 2");
        const QImage shot = board()->grab().toImage();
        const int scale = qRound(shot.devicePixelRatio());
        QCOMPARE(shot.size(), clientSize * scale);
        QCOMPARE(shot.pixelColor(20 * scale, 12 * scale), QColor(0, 0, 0));
        bool orange = false;
        for (int y = 2 * scale; y < 23 * scale && !orange; ++y)
            for (int x = 150 * scale; x < 214 * scale && !orange; ++x)
                orange = shot.pixelColor(x, y) == QColor(255, 128, 0);
        QVERIFY2(orange, "no pixel of the readout's text is orange");

        const QImage picture = backgroundPicture.image();
        for (const QPoint gap : {QPoint(100, 60), QPoint(217, 202), QPoint(63, 110)}) {
            for (int dy = 0; dy < scale; ++dy)
                for (int dx = 0; dx < scale; ++dx)
                    QCOMPARE(
                        shot.pixelColor(gap * scale + QPoint(dx, dy)), picture.pixelColor(gap));
        }
    }

    // Under a dark colour scheme (Breeze Dark's colours here) the keys and the menu bar are dark
    // with light captions, as every other program on that desktop, while the readout keeps its
    // own orange on black. OXILC_DARK_SCREENSHOT names a file for the picture.
    void darkColourScheme()
    {
        const QPalette before = QApplication::palette();
        const auto restore = qScopeGuard([&before] { QApplication::setPalette(before); });
        QPalette dark(QColor(0x31, 0x36, 0x3b), QColor(0x20, 0x23, 0x26));
        for (const auto& [role, colour] : {std::pair {QPalette::WindowText, 0xfcfcfc},
                 {QPalette::ButtonText, 0xfcfcfc}, {QPalette::Text, 0xfcfcfc},
                 {QPalette::Base, 0x141618}, {QPalette::Highlight, 0x3daee9}})
            dark.setColor(role, QColor::fromRgb(QRgb(colour)));
        // As a desktop switches its scheme while the program runs; the change reaches the
        // window's controls through the event queue.
        QApplication::setPalette(dark);
        QTRY_COMPARE(
            key("Number7")->palette().color(QPalette::Button), dark.color(QPalette::Button));
        click("1 2 + 3 =");

        // A control's colour is the one most of its pixels have; its text's, the one farthest
        // from that.
        const auto faceAndText = [](QWidget* control) {
            const QImage shot = control->grab().toImage();
            QHash<QRgb, int> counts;
            for (int y = 0; y < shot.height(); ++y)
                for (int x = 0; x < shot.width(); ++x)
                    ++counts[shot.pixel(x, y)];
            const QRgb face = *std::max_element(counts.keyBegin(), counts.keyEnd(),
                [&counts](QRgb a, QRgb b) { return counts[a] < counts[b]; });
            const QRgb text
                = *std::max_element(counts.keyBegin(), counts.keyEnd(), [face](QRgb a, QRgb b) {
                      return std::abs(qGray(a) - qGray(face)) < std::abs(qGray(b) - qGray(face));
                  });
            return std::pair {QColor(face), QColor(text)};
        };
        const QList<QWidget*> controls
            = {key("Number7"), key("Operator4"), key("CancelEntry"), m_window->menuBar()};
        for (QWidget* control : controls) {
            const auto [face, text] = faceAndText(control);
            QVERIFY2(face.lightness() < 96 && text.lightness() > 160,
                qPrintable(control->objectName() + ": " + face.name() + " with " + text.name()));
        }
        const auto [face, text] = faceAndText(readout());
        QCOMPARE(face, QColor(0, 0, 0));
        QCOMPARE(text, QColor(255, 128, 0));

        if (const QString file = qEnvironmentVariable("OXILC_DARK_SCREENSHOT"); !file.isEmpty())
            QVERIFY(m_window->grab().save(file));
    }

    // A text too wide for the readout shrinks, then shows its right end behind "…"; either way
    // it keeps clear of the left border. The expectations come from the metrics of the face in
    // use, whichever is installed.
    void longNumbers()
    {
        // No face draws a hundred digits at 9 pixels in 216; an entry holds 15 significant
        // ones, and any number of zeros ahead of them.
        const QString keys = "." + QString("0").repeated(85) + "123456789012345";
        const QString entry = local(qPrintable("0" + keys));
        QFont floor = readout()->font();
        floor.setPixelSize(9);
        QVERIFY(QFontMetrics(floor).horizontalAdvance(entry) > readout()->width());
        click(QStringList(keys.split("", Qt::SkipEmptyParts)).join(' '));
        QCOMPARE(readout()->toolTip(), entry);
        QCOMPARE(readout()->accessibleName(), entry);
        QCOMPARE(readout()->font().pixelSize(), 9);
        QVERIFY2(readout()->text().startsWith(u'…'), qPrintable(readout()->text()));
        QVERIFY(entry.endsWith(readout()->text().mid(1)));
        QVERIFY(QFontMetrics(floor).horizontalAdvance(readout()->text()) <= readoutRoom(floor));
        QVERIFY2(leftGap() >= 2, qPrintable(QString::number(leftGap())));

        // A result too wide at 16 pixels takes the largest size at which it fits, whole.
        const QString result = local("-1.2345678901234567E+20");
        m_window->showReadout(result.toStdString());
        QCOMPARE(readout()->text(), result);
        QFont shown = readout()->font();
        QVERIFY(QFontMetrics(shown).horizontalAdvance(result) <= readoutRoom(shown));
        if (shown.pixelSize() < 16) {
            shown.setPixelSize(shown.pixelSize() + 1);
            QVERIFY(QFontMetrics(shown).horizontalAdvance(result) > readoutRoom(shown));
        }
        QVERIFY2(leftGap() >= 2, qPrintable(QString::number(leftGap())));

        click("C");
        QCOMPARE(readout()->font().pixelSize(), 16);
        QCOMPARE(readout()->text(), local("0."));
    }
};

QTEST_MAIN(WindowLookTest)
#include "window_look_test.moc"
