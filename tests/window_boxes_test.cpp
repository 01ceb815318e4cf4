// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

#include "tests/window_fixture.h"

#include <QClipboard>
#include <QKeySequence>
#include <QMenuBar>
#include <QPixmap>
#include <QProxyStyle>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

using oxilc::Value;

class WindowBoxesTest : public WindowFixture {
    Q_OBJECT

private slots:
    void aboutBox()
    {
        click("1 2 + 3");
        bool answered = false;
        answerNextBox(
            [this](QMessageBox* box) {
                QCOMPARE(box->windowTitle(), shown("Oxil Calculator Alpha."));
                QCOMPARE(box->icon(), QMessageBox::NoIcon);
                QCOMPARE(box->buttons().size(), 1);
                QVERIFY(box->button(QMessageBox::Ok) != nullptr);
                // Names stay as they are in every language.
                QVERIFY(box->text().contains("Tamsin Quillfeather"));
                QVERIFY(!box->text().contains('\n') && !box->text().contains('@'));
                // Neither a click nor a direct press reaches the engine while the box is open.
                QTest::mouseClick(key("Number9"), Qt::LeftButton);
                key("Operator4")->click();
                QTest::keyClick(m_window.get(), Qt::Key_9);
                QTest::keyClick(m_window.get(), Qt::Key_Escape);
                QGuiApplication::clipboard()->setText("8");
                QTest::keyClick(m_window.get(), Qt::Key_V, Qt::ControlModifier);
                QCOMPARE(readout()->text(), local("3."));
            },
            &answered);
        // The command returns at once, with the box open.
        m_window->menuBar()->actions().constFirst()->trigger();
        QVERIFY(!answered);
        QVERIFY(qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr);
        QTRY_VERIFY(answered);
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
        QCOMPARE(readout()->text(), local("3."));
        QCOMPARE(m_window->engine().entryState(), Value::ofText("NUMS"));
        QCOMPARE(m_window->engine().operandCount(), 1);
        click("=");
        QCOMPARE(readout()->text(), local("15"));
    }

    // The About box opens inside the free area of the window's screen however small that is (a
    // small screen, a large scale factor), with its OK button; its text wraps to the width there,
    // and where it is taller still it scrolls, from the keyboard too. Where the box fits as Qt
    // lays it out, its text shows whole.
    void aboutBoxInsideTheScreen()
    {
        bool answered = false;
        answerNextBox(
            [](QMessageBox* box) {
                const QRect free = box->screen()->availableGeometry();
                const QRect frame = box->frameGeometry();
                QVERIFY2(free.contains(frame),
                    qPrintable(QStringLiteral("box %1,%2 %3x%4 on %5x%6")
                                   .arg(frame.x())
                                   .arg(frame.y())
                                   .arg(frame.width())
                                   .arg(frame.height())
                                   .arg(free.width())
                                   .arg(free.height())));
                const QAbstractButton* ok = box->button(QMessageBox::Ok);
                QVERIFY(ok->isVisible());
                QVERIFY(box->rect().contains(QRect(ok->mapTo(box, QPoint()), ok->size())));
                QLabel* text = nullptr;
                for (QLabel* label : box->findChildren<QLabel*>())
                    if (label->text() == box->text())
                        text = label;
                QVERIFY(text != nullptr && text->isVisible());
                // Wrapped within the box's width, and as tall as the wrapped text.
                QVERIFY(text->mapTo(box, QPoint(text->width(), 0)).x() <= box->width());
                QVERIFY(text->height() >= text->heightForWidth(text->width()));
                auto* scroll = qobject_cast<QScrollArea*>(
                    text->parentWidget() ? text->parentWidget()->parentWidget() : nullptr);
                if (scroll == nullptr) {
                    QVERIFY(box->rect().contains(QRect(text->mapTo(box, QPoint()), text->size())));
                    return;
                }
                // (The scroll bar shows once the scroll area has laid itself out.)
                QScrollBar* bar = scroll->verticalScrollBar();
                QTRY_VERIFY(bar->isVisible());
                QCOMPARE(bar->maximum(), text->height() - scroll->viewport()->height());
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QCOMPARE(QApplication::focusWidget(), scroll);
                while (bar->value() < bar->maximum()) {
                    const int before = bar->value();
                    QTest::keyClick(scroll, Qt::Key_PageDown);
                    QVERIFY(bar->value() > before);
                }
            },
            &answered);
        m_window->menuBar()->actions().constFirst()->trigger();
        QTRY_VERIFY(answered);
    }

    // The About command from the keyboard alone: F10 highlights it and Enter, Space or Alt+A
    // opens the box; Escape leaves the menu bar to the key that had the keyboard.
    void aboutFromKeyboard_data()
    {
        QTest::addColumn<QList<QKeyCombination>>("keys");
        QTest::addColumn<bool>("opens");
        QTest::newRow("F10 then Enter")
            << QList<QKeyCombination> {Qt::Key_F10, Qt::Key_Return} << true;
        QTest::newRow("F10 then Space")
            << QList<QKeyCombination> {Qt::Key_F10, Qt::Key_Space} << true;
        // Alt+A in English; in another language the letter its translation marks.
        const QKeyCombination mnemonic = QKeySequence::mnemonic(shown("&About OxilC"))[0];
        QTest::newRow("the mnemonic") << QList<QKeyCombination> {mnemonic} << true;
        QTest::newRow("F10 then Escape")
            << QList<QKeyCombination> {Qt::Key_F10, Qt::Key_Escape} << false;
        QTest::newRow("F10 twice") << QList<QKeyCombination> {Qt::Key_F10, Qt::Key_F10} << false;
    }
    void aboutFromKeyboard()
    {
        QFETCH(QList<QKeyCombination>, keys);
        QFETCH(bool, opens);
        if (!m_window->isActiveWindow())
            QSKIP("the platform gives the window no keyboard");
        click("1 2 + 3");
        QTest::keyClick(m_window.get(), Qt::Key_Tab);
        QWidget* before = QApplication::focusWidget();
        QAction* about = m_window->menuBar()->actions().constFirst();
        QTest::keyClick(
            QApplication::focusWidget(), keys.first().key(), keys.first().keyboardModifiers());
        if (keys.first().key() == Qt::Key_F10) {
            QCOMPARE(QApplication::focusWidget(), m_window->menuBar());
            QCOMPARE(m_window->menuBar()->activeAction(), about);
        }
        bool answered = false;
        if (opens)
            answerNextBox(
                [](QMessageBox* box) {
                    QCOMPARE(box->windowTitle(), shown("Oxil Calculator Alpha."));
                },
                &answered);
        for (qsizetype i = 1; i < keys.size(); ++i)
            QTest::keyClick(
                QApplication::focusWidget(), keys[i].key(), keys[i].keyboardModifiers());
        QTRY_COMPARE(answered, opens);
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
        // The keyboard is back where it was, the highlight gone, and the keys still type. (The
        // window's own focus: without a window manager nothing activates it again after a box.)
        QCOMPARE(m_window->focusWidget(), before);
        QTRY_VERIFY(m_window->menuBar()->activeAction() == nullptr);
        QCOMPARE(readout()->text(), local("3."));
        QTest::keyClick(before, Qt::Key_Return);
        QCOMPARE(readout()->text(), local("15"));
    }

    // The About box closes from the keyboard too.
    void aboutBoxClosesWithEnter()
    {
        const QKeyCombination mnemonic = QKeySequence::mnemonic(shown("&About OxilC"))[0];
        QTest::keyClick(m_window.get(), mnemonic.key(), mnemonic.keyboardModifiers());
        QTRY_VERIFY(qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr);
        QWidget* box = QApplication::activeModalWidget();
        QTRY_VERIFY(box->isActiveWindow());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
        click("7");
        QCOMPARE(readout()->text(), local("7."));
    }

    // Each warning box shows the sign as the style in use draws it, at the scale of the screen
    // that the box is on: after the window moves to a screen of another scale (where the
    // platform has one) and after the style changes, as much as for the first box.
    void warningSignFollowsScreenAndStyle()
    {
        // A style whose sign has pixels for every scale (a picture larger than any icon), in a
        // colour and at an icon size of its own.
        struct SignStyle : QProxyStyle {
            SignStyle(QColor colour, int side) : m_colour(colour), m_side(side) { }
            QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                const QWidget* widget) const override
            {
                if (icon != SP_MessageBoxWarning)
                    return QProxyStyle::standardIcon(icon, option, widget);
                QPixmap sign(256, 256);
                sign.fill(m_colour);
                return QIcon(sign);
            }
            int pixelMetric(PixelMetric metric, const QStyleOption* option,
                const QWidget* widget) const override
            {
                return metric == PM_MessageBoxIconSize
                    ? m_side
                    : QProxyStyle::pixelMetric(metric, option, widget);
            }
            QColor m_colour;
            int m_side;
        };
        const auto divideByZero = [this] {
            bool answered = false;
            answerNextBox(
                [](QMessageBox* box) {
                    const QStyle* style = box->style();
                    const int side
                        = style->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, box);
                    const QPixmap sign
                        = style->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, box)
                              .pixmap(QSize(side, side), box->devicePixelRatio());
                    QCOMPARE(box->iconPixmap().devicePixelRatio(), sign.devicePixelRatio());
                    QCOMPARE(box->iconPixmap().toImage(), sign.toImage());
                },
                &answered);
            click("C 6 / 0 =");
            QVERIFY(answered);
        };
        const auto programStyle
            = qScopeGuard([] { QApplication::setStyle(new oxilc::CalculatorStyle); });
        QApplication::setStyle(new SignStyle(Qt::red, 32));
        divideByZero();
        for (QScreen* other : QGuiApplication::screens()) {
            if (other->devicePixelRatio() == m_window->screen()->devicePixelRatio())
                continue;
            m_window->windowHandle()->setScreen(other);
            m_window->move(other->geometry().topLeft());
            QTRY_COMPARE(m_window->screen(), other);
            divideByZero();
            break;
        }
        QApplication::setStyle(new SignStyle(Qt::blue, 24));
        divideByZero();
    }

    // The boxes share one picture of the sign, drawn for the first: Qt 6.8 keeps a copy of the
    // style's sign for every box that draws its own.
    void warningSignDrawnOnce()
    {
        struct CountingStyle : QProxyStyle {
            QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                const QWidget* widget) const override
            {
                if (icon == SP_MessageBoxWarning)
                    ++signs;
                return QProxyStyle::standardIcon(icon, option, widget);
            }
            mutable int signs = 0;
        };
        const auto programStyle
            = qScopeGuard([] { QApplication::setStyle(new oxilc::CalculatorStyle); });
        auto* style = new CountingStyle;
        QApplication::setStyle(style);
        for (int box = 0; box < 3; ++box) {
            bool answered = false;
            answerNextBox([](QMessageBox*) {}, &answered);
            click("C 6 / 0 =");
            QVERIFY(answered);
        }
        QCOMPARE(style->signs, 1);
    }

    void divideByZeroWarning()
    {
        bool answered = false;
        answerNextBox(
            [this](QMessageBox* box) {
                QCOMPARE(box->windowTitle(), shownFromEngine("OxilC Error:"));
                QCOMPARE(box->text(), shownFromEngine("Can't divide by zero"));
                // The style's warning sign, at the size of a box's icon.
                const QStyle* style = box->style();
                const int side = style->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, box);
                QCOMPARE(box->iconPixmap().toImage(),
                    style->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, box)
                        .pixmap(QSize(side, side), box->devicePixelRatio())
                        .toImage());
                QCOMPARE(box->buttons().size(), 1);
                QVERIFY(box->isModal());
                QTest::mouseClick(key("Cancel"), Qt::LeftButton);
                key("Number1")->click();
                m_window->menuBar()->actions().constFirst()->trigger();
                QTest::keyClick(m_window.get(), Qt::Key_C, Qt::ControlModifier);
            },
            &answered);
        click("6 / 0 =");
        QVERIFY(answered);
        QCOMPARE(readout()->text(), local("6."));
        click("+ 1 =");
        QCOMPARE(readout()->text(), local("7"));
    }
};

QTEST_MAIN(WindowBoxesTest)
#include "window_boxes_test.moc"
