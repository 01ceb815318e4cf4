// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

#include "ui/calculator_style.h"
#include "ui/calculator_window.h"
#include "ui/embedded_image.h"
#include "ui/number_symbols.h"
#include "ui/translations.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QProxyStyle>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

using oxilc::Calculator;
using oxilc::Value;

namespace {

// The client area, which the background picture fills, in pixels at scale factor 1.
constexpr QSize clientSize(218, 203);

// The order in which Tab visits the keys, from "0".
const QStringList tabOrder = {"Number0", "Number1", "Number2", "Number3", "Number4", "Number5",
    "Number6", "Number7", "Number8", "Number9", "Cancel", "CancelEntry", "Operator1", "Operator3",
    "Operator2", "Operator0", "Operator4", "Percent", "Decimal"};

// A readout text of the examples, where "." stands for the window's separator.
QString local(const char* text)
{
    return QString::fromUtf8(text).replace(
        '.', QString::fromStdString(oxilc::NumberSymbols(QLocale()).decimalSeparator()));
}

// The window's text `english` in the language that the tests run in (the catalogues' key is the
// English text); the language tests below spell out what each catalogue says.
QString shown(const char* english)
{
    return QCoreApplication::translate("oxilc::Calculator", english);
}

// A control's font takes the face named where it is installed; elsewhere exactly the face that
// asking for the missing name would have given, so the window looks the same either way.
void expectFace(const QFont& font, const QString& face)
{
    if (QFontDatabase::hasFamily(face)) {
        QCOMPARE(font.family(), face);
        return;
    }
    QFont asked(face);
    asked.setPixelSize(font.pixelSize());
    asked.setBold(true);
    QCOMPARE(QFontInfo(font).family(), QFontInfo(asked).family());
    QCOMPARE(QFontInfo(font).styleName(), QFontInfo(asked).styleName());
}

} // namespace

class CalculatorWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Calculator> m_window;
    // The user's language, installed as the program does it.
    oxilc::Translations m_translations;
    QString m_language;

    QPushButton* key(const QString& name) const
    {
        auto* button = m_window->findChild<QPushButton*>(name);
        if (button == nullptr)
            qFatal("no key %s", qPrintable(name));
        return button;
    }
    QLabel* readout() const { return m_window->findChild<QLabel*>("Readout"); }
    QWidget* board() const { return m_window->centralWidget(); }

    // Clicks keys by caption, separated by blanks, with the mouse at each key's centre; "."
    // stands for the point key, whatever separator it shows.
    void click(const QString& captions)
    {
        const auto keys = board()->findChildren<QPushButton*>();
        for (const QString& caption : captions.split(' ', Qt::SkipEmptyParts)) {
            if (caption == ".") {
                QTest::mouseClick(key("Decimal"), Qt::LeftButton);
                continue;
            }
            const auto found = std::find_if(
                keys.begin(), keys.end(), [&](QPushButton* k) { return k->text() == caption; });
            QVERIFY2(found != keys.end(), qPrintable(caption));
            QTest::mouseClick(*found, Qt::LeftButton);
        }
    }

    // Waits for the next application-modal box, hands it to `inspect`, then answers it with
    // its OK button however `inspect` ends (a failed check returns from it early), so that a
    // box never keeps its modal loop, and the test, waiting. Leaves `answered` false if no box
    // came within five seconds.
    static void answerNextBox(std::function<void(QMessageBox*)> inspect, bool* answered)
    {
        auto* poll = new QTimer;
        auto deadline = std::make_shared<QDeadlineTimer>(5000);
        QObject::connect(poll, &QTimer::timeout, [=] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr && !deadline->hasExpired())
                return;
            poll->stop();
            poll->deleteLater();
            if (box == nullptr)
                return;
            const auto answer = qScopeGuard([box, answered] {
                QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
                *answered = true;
            });
            inspect(box);
        });
        poll->start(10);
    }

    // The names that the accessibility events picked by `wanted` carry while `act` runs.
    static QStringList namesRaised(
        bool (*wanted)(QAccessibleEvent*), const std::function<void()>& act)
    {
        // The update handler is a plain function, so what it needs stands in statics.
        static QStringList names;
        static bool (*filter)(QAccessibleEvent*) = nullptr;
        names.clear();
        filter = wanted;
        QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
            if (filter(event))
                names << event->accessibleInterface()->text(QAccessible::Name);
        });
        act();
        QAccessible::installUpdateHandler(nullptr);
        return names;
    }

    // The threads of this process.
    static int threadCount()
    {
        return int(QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
    }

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

    // Builds the window anew in `locale`'s language, as the program does at start.
    void openIn(const QLocale& locale)
    {
        m_window.reset();
        m_translations.install(locale.uiLanguages());
        init();
    }

    // A message box's text shows whole: a wrapped text has the height it needs, an unwrapped one
    // the width, and the box holds the text.
    static void expectWholeText(QMessageBox* box)
    {
        auto* label = box->findChild<QLabel*>("qt_msgbox_label");
        QVERIFY(label != nullptr);
        if (label->wordWrap())
            QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                qPrintable(QString("%1 high, needs %2")
                               .arg(label->height())
                               .arg(label->heightForWidth(label->width()))));
        else
            QVERIFY2(label->sizeHint().width() <= label->width(),
                qPrintable(QString("%1 wide, needs %2")
                               .arg(label->width())
                               .arg(label->sizeHint().width())));
        QVERIFY(box->rect().contains(QRect(label->mapTo(box, QPoint()), label->size())));
    }

    int m_threadsAtStart = 0;

private slots:
    void initTestCase()
    {
        m_threadsAtStart = threadCount();
        // The program's own style, as main() sets it.
        QApplication::setStyle(new oxilc::CalculatorStyle);
        m_language = m_translations.install(QLocale::system().uiLanguages());
    }

    void init()
    {
        m_window = std::make_unique<Calculator>();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        // Offscreen activates at once; an X server without a window manager may never do, and
        // only the keyboard tests need it.
        m_window->activateWindow();
        static_cast<void>(QTest::qWaitForWindowActive(m_window.get(), 1000));
    }
    void cleanup()
    {
        m_window.reset();
        // A language test leaves the user's language in place again.
        m_translations.install(QLocale::system().uiLanguages());
    }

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
        // The point key's caption is the readout's separator: systemSeparator tells.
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

    void keysPassTheirCaptions()
    {
        for (int digit = 0; digit <= 9; ++digit) {
            click("C " + QString::number(digit));
            QCOMPARE(readout()->text(), QString::number(digit) + local("."));
        }
        for (const QString op : {"/", "+", "X", "-", "="}) {
            click("C 7 " + op);
            QCOMPARE(m_window->engine().pendingOperator(), Value::ofText(op.toStdString()));
        }
        click("C - 5 . 2 5 X 4 =");
        QCOMPARE(readout()->text(), local("-21"));
        click("5 0 + 1 0 %");
        QCOMPARE(readout()->text(), local("0.1"));
        click("= CE");
        QCOMPARE(readout()->text(), local("0."));
        QCOMPARE(m_window->engine().accumulator(), Value::ofDouble(5));
    }

    void keyboard()
    {
        key("Number5")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(readout()->text(), local("5."));

        key("Decimal")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), key("Number0"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), key("Decimal"));
    }

    void typedKeys_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("keypad");
        QTest::addColumn<QString>("shown"); // after 2 + 7 and the typed key
        QTest::addColumn<QString>("pending");
        QTest::addColumn<QString>("thenFive"); // after a click on 5 as well

        for (bool keypad : {false, true}) {
            for (int digit = 0; digit <= 9; ++digit) {
                const QString d = QString::number(digit);
                QTest::addRow("%s %d", keypad ? "keypad" : "main rows", digit)
                    << Qt::Key_0 + digit << d << keypad << "7" + d + "."
                    << "+"
                    << "7" + d + "5.";
            }
        }
        QTest::newRow("point") << int(Qt::Key_Period) << "." << false << "7."
                               << "+"
                               << "7.5";
        QTest::newRow("comma") << int(Qt::Key_Comma) << "," << false << "7."
                               << "+"
                               << "7.5";
        QTest::newRow("keypad point") << int(Qt::Key_Period) << "." << true << "7."
                                      << "+"
                                      << "7.5";
        QTest::newRow("keypad comma") << int(Qt::Key_Comma) << "," << true << "7."
                                      << "+"
                                      << "7.5";
        QTest::newRow("plus") << int(Qt::Key_Plus) << "+" << false << "9"
                              << "+"
                              << "5.";
        QTest::newRow("keypad plus") << int(Qt::Key_Plus) << "+" << true << "9"
                                     << "+"
                                     << "5.";
        QTest::newRow("minus") << int(Qt::Key_Minus) << "-" << false << "9"
                               << "-"
                               << "5.";
        QTest::newRow("keypad minus") << int(Qt::Key_Minus) << "-" << true << "9"
                                      << "-"
                                      << "5.";
        QTest::newRow("slash") << int(Qt::Key_Slash) << "/" << false << "9"
                               << "/"
                               << "5.";
        QTest::newRow("keypad slash") << int(Qt::Key_Slash) << "/" << true << "9"
                                      << "/"
                                      << "5.";
        QTest::newRow("percent") << int(Qt::Key_Percent) << "%" << false << "0.07"
                                 << "%"
                                 << "5.";
        QTest::newRow("equals") << int(Qt::Key_Equal) << "=" << false << "9"
                                << "="
                                << "5.";
        QTest::newRow("asterisk") << int(Qt::Key_Asterisk) << "*" << false << "9"
                                  << "X"
                                  << "5.";
        QTest::newRow("keypad asterisk") << int(Qt::Key_Asterisk) << "*" << true << "9"
                                         << "X"
                                         << "5.";
        QTest::newRow("x") << int(Qt::Key_X) << "x" << false << "9"
                           << "X"
                           << "5.";
        QTest::newRow("X") << int(Qt::Key_X) << "X" << false << "9"
                           << "X"
                           << "5.";
        QTest::newRow("Return") << int(Qt::Key_Return) << "\r" << false << "9"
                                << "="
                                << "5.";
        QTest::newRow("Enter") << int(Qt::Key_Enter) << "\r" << false << "9"
                               << "="
                               << "5.";
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << "\r" << true << "9"
                                      << "="
                                      << "5.";
        // Other scripts' digits, as the number rows of Persian, Hindi, Arabic, Bangla and Burmese
        // layouts type them; Chakma's lie beyond 16 bits.
        const struct {
            const char* row;
            char32_t three;
        } scripts[] = {{"Persian", U'\u06F3'}, {"Arabic-Indic", U'\u0663'},
            {"Devanagari", U'\u0969'}, {"Bengali", U'\u09E9'}, {"Myanmar", U'\u1043'},
            {"full-width", U'\uFF13'}, {"Chakma", U'\U00011139'}};
        for (const auto& script : scripts) {
            const QString three = QString::fromUcs4(&script.three, 1);
            QTest::addRow("%s 3", script.row) << int(script.three) << three << false << "73."
                                              << "+"
                                              << "735.";
        }
        // The signs that those layouts type for the other keys.
        QTest::newRow("Arabic decimal separator") << 0x066B << "\u066B" << false << "7."
                                                  << "+"
                                                  << "7.5";
        QTest::newRow("full-width point") << 0xFF0E << "\uFF0E" << false << "7."
                                          << "+"
                                          << "7.5";
        QTest::newRow("multiplication sign") << int(Qt::Key_multiply) << "\u00D7" << false << "9"
                                             << "X"
                                             << "5.";
        QTest::newRow("keypad multiplication sign")
            << int(Qt::Key_multiply) << "\u00D7" << true << "9"
            << "X"
            << "5.";
        QTest::newRow("division sign") << int(Qt::Key_division) << "\u00F7" << true << "9"
                                       << "/"
                                       << "5.";
        QTest::newRow("keypad minus sign") << 0x2212 << "\u2212" << true << "9"
                                           << "-"
                                           << "5.";
        QTest::newRow("Arabic percent sign") << 0x066A << "\u066A" << false << "0.07"
                                             << "%"
                                             << "5.";
        QTest::newRow("full-width plus") << 0xFF0B << "\uFF0B" << false << "9"
                                         << "+"
                                         << "5.";
        QTest::newRow("Escape clears all") << int(Qt::Key_Escape) << "\x1b" << false << "0."
                                           << " "
                                           << "5.";
        QTest::newRow("Delete clears the entry") << int(Qt::Key_Delete) << "\x7f" << false << "0."
                                                 << "+"
                                                 << "5.";
        QTest::newRow("Backspace undoes the digit")
            << int(Qt::Key_Backspace) << "\b" << false << "0."
            << "+"
            << "5.";
    }

    // Every typed key acts as its on-screen key, whichever key has the focus.
    void typedKeys()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QFETCH(bool, keypad);
        QFETCH(QString, shown);
        QFETCH(QString, pending);
        QFETCH(QString, thenFive);
        click("2 + 7");
        key("Operator3")->setFocus();
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key(code), text,
            keypad ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(readout()->text(), local(qPrintable(shown)));
        QCOMPARE(m_window->engine().pendingOperator(), Value::ofText(pending.toStdString()));
        QCOMPARE(QApplication::focusWidget(), key("Operator3"));
        click("5");
        QCOMPARE(readout()->text(), local(qPrintable(thenFive)));
    }

    // A typed key shows its key pressed for a moment, then released; a key with Ctrl types
    // nothing.
    void typedKeyLooksPressed()
    {
        QTest::keyClick(m_window.get(), Qt::Key_5);
        QCOMPARE(readout()->text(), local("5."));
        QVERIFY(key("Number5")->isDown());
        QTRY_VERIFY(!key("Number5")->isDown());
        QTest::keyClick(m_window.get(), Qt::Key_6, Qt::ControlModifier);
        QCOMPARE(readout()->text(), local("5."));
        QVERIFY(!key("Number6")->isDown());
        // Named keys as Qt's own catalogue names them ("Entrée" in French).
        QVERIFY(key("Operator4")
                    ->accessibleDescription()
                    .contains(QKeySequence(Qt::Key_Enter).toString(QKeySequence::NativeText)));
        if (m_language == "en")
            QCOMPARE(key("Operator2")->accessibleDescription(), QString("Keyboard: *, x or X"));
    }

    // The clipboard's number, without blanks around it or the locale's grouping, replaces the
    // entry; a text that is no number changes nothing.
    void paste()
    {
        const QLocale locale = QLocale::system();
        click("9");
        QGuiApplication::clipboard()->setText(QChar(0x00A0) + QString(" 1")
            + locale.groupSeparator() + "234" + locale.decimalPoint() + "5 \n");
        QTest::keyClick(m_window.get(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(readout()->text(), local("1234.5"));
        click("+ 1 =");
        QCOMPARE(readout()->text(), local("1235.5"));

        QGuiApplication::clipboard()->setText("42");
        QTest::keyClick(m_window.get(), Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(readout()->text(), local("42."));

        for (const QString refused : {"abc", "1,2,3", "", "1 2", "1.5E+20"}) {
            QGuiApplication::clipboard()->setText(refused);
            QTest::keyClick(m_window.get(), Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(readout()->text(), local("42."));
        }
        QCOMPARE(m_window->engine().entryState(), Value::ofText("NUMS"));
    }

    // A clipboard of 50 MB of digits is refused at once: the readout keeps its number, and the
    // next typed key is taken.
    void hugePasteIsRefused()
    {
        click("4 2");
        QGuiApplication::clipboard()->setText(QString(50'000'000, u'7'));
        QTest::keyClick(m_window.get(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(readout()->text(), local("42."));
        QTest::keyClick(m_window.get(), Qt::Key_3);
        QCOMPARE(readout()->text(), local("423."));
        QGuiApplication::clipboard()->clear();
    }

    void copyShortcut()
    {
        click("1 2");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), local("12"));
        QCOMPARE(readout()->text(), local("12."));
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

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

    void divideByZeroWarning()
    {
        bool answered = false;
        answerNextBox(
            [this](QMessageBox* box) {
                QCOMPARE(box->windowTitle(), shown("OxilC Error:"));
                QCOMPARE(box->text(), shown("Can't divide by zero"));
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

    // Runs under every locale the tests are started in: the readout follows its separator, and
    // where the locale's own digits are not 0 to 9, the point that goes with 0 to 9.
    void systemSeparator()
    {
        const QString separator
            = QString::fromStdString(m_window->engine().numbers().decimalSeparator());
        if (qEnvironmentVariable("LANG").startsWith("de_DE")
            || qEnvironmentVariable("LANG").startsWith("fr_FR"))
            QCOMPARE(separator, QString(","));
        if (qEnvironmentVariable("LANG").startsWith("ar_EG")) {
            QCOMPARE(QLocale::system().zeroDigit(), QString("\u0660"));
            QCOMPARE(separator, QString("."));
        }
        QCOMPARE(readout()->text(), "0" + separator);
        // The point key shows what it types.
        QCOMPARE(key("Decimal")->text(), separator);
        click("1 . 5 + 1 =");
        QCOMPARE(readout()->text(), "2" + separator + "5");
        click("7 .");
        QCOMPARE(readout()->text(), "7" + separator);
    }

    // Under each locale, 7 typed, then a paste: the readout shows the number a person sees in
    // the clipboard, written with the locale's separator, or stays as it was.
    void pasteInLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("readout");

        QTest::newRow("de_DE an English fraction") << "de_DE"
                                                   << "7"
                                                   << "3.14"
                                                   << "3,14";
        QTest::newRow("de_DE its own thousand") << "de_DE"
                                                << "7"
                                                << "1.234"
                                                << "1234,";
        QTest::newRow("de_DE English groups") << "de_DE"
                                              << "7"
                                              << "1,234.5"
                                              << "1234,5";
        QTest::newRow("de_DE refuses groups out of place") << "de_DE"
                                                           << "7"
                                                           << "1.2.3"
                                                           << "7,";
        QTest::newRow("fr_FR plain space") << "fr_FR"
                                           << "7"
                                           << "1 234,5"
                                           << "1234,5";
        QTest::newRow("fr_FR no-break space") << "fr_FR"
                                              << "7"
                                              << "1\u00A0234,5"
                                              << "1234,5";
        QTest::newRow("fr_FR narrow no-break space") << "fr_FR"
                                                     << "7"
                                                     << "1\u202F234,5"
                                                     << "1234,5";
        QTest::newRow("fr_FR an English fraction") << "fr_FR"
                                                   << "7"
                                                   << "3.14"
                                                   << "3,14";
        QTest::newRow("en_IN Indian groups") << "en_IN"
                                             << "7"
                                             << "1,23,45,678"
                                             << "12345678.";
        QTest::newRow("ar_EG Arabic-Indic digits") << "ar_EG"
                                                   << "7"
                                                   << "\u0663\u066B\u0661\u0664"
                                                   << "3.14";
        QTest::newRow("ar_EG a Latin fraction") << "ar_EG"
                                                << "7"
                                                << "3.14"
                                                << "3.14";
        // Digits beyond the first 65,536 code points, two UTF-16 units each, in the locale's
        // own Indian groups.
        QTest::newRow("ccp_BD Chakma digits in its own groups")
            << "ccp_BD"
            << "7"
            << "\U00011137\U00011138,\U00011139\U0001113A,\U0001113B\U0001113C\U0001113D"
            << "1234567.";
        QTest::newRow("ar_EG typed keys use the point") << "ar_EG"
                                                        << "1 . 5 + 1 ="
                                                        << ""
                                                        << "2.5";
    }
    void pasteInLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, keys);
        QFETCH(QString, clipboard);
        QFETCH(QString, readout);
        const QLocale before;
        QLocale::setDefault(QLocale(locale));
        const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
        m_window = std::make_unique<Calculator>();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        click(keys);
        if (!clipboard.isEmpty()) {
            QGuiApplication::clipboard()->setText(clipboard);
            QTest::keyClick(m_window.get(), Qt::Key_V, Qt::ControlModifier);
        }
        QCOMPARE(this->readout()->text(), readout);
    }

    // A 16th digit, clicked or typed, is refused: the readout keeps the 15.
    void fifteenDigitEntry()
    {
        click("1 2 3 4 5 6 7 8 9 0 1 2 3 4 5");
        const QString full = readout()->text();
        QCOMPARE(full, local("123456789012345."));
        click("6");
        QTest::keyClick(m_window.get(), Qt::Key_7);
        QCOMPARE(readout()->text(), full);
        click("- 1 =");
        QCOMPARE(readout()->text(), local("123456789012344"));
    }

    void speaksTheLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("clearEntry");
        QTest::addColumn<QString>("multiplyKeys");
        QTest::addColumn<QString>("readoutName");
        QTest::addColumn<Qt::LayoutDirection>("direction");

        QTest::newRow("German") << "de_DE"
                                << "Oxil-Rechner (Alphaversion)."
                                << "Ü&ber OxilC"
                                << "Eingabe löschen"
                                << "Tastatur: *, x oder X"
                                << "Anzeige" << Qt::LeftToRight;
        QTest::newRow("French") << "fr_FR"
                                << "Calculatrice Oxil (version alpha)."
                                << "À &propos d'OxilC"
                                << "Effacer l'entrée"
                                << "Clavier\u00a0: *, x ou X"
                                << "Affichage" << Qt::LeftToRight;
        QTest::newRow("Japanese") << "ja_JP"
                                  << "Oxil 電卓（アルファ版）。"
                                  << "OxilC について(&A)"
                                  << "入力のクリア"
                                  << "キーボード：*、x または X"
                                  << "表示" << Qt::LeftToRight;
        QTest::newRow("Arabic, right to left") << "ar_EG"
                                               << "حاسبة Oxil (إصدار ألفا)."
                                               << "حول OxilC(&A)"
                                               << "مسح الإدخال"
                                               << "لوحة المفاتيح: *، x أو X"
                                               << "الشاشة" << Qt::RightToLeft;
        QTest::newRow("Brazilian, not European Portuguese") << "pt_BR"
                                                            << "Calculadora Oxil (versão alfa)."
                                                            << "&Sobre o OxilC"
                                                            << "Limpar entrada"
                                                            << "Teclado: *, x ou X"
                                                            << "Visor" << Qt::LeftToRight;
        QTest::newRow("a language not spoken falls back to English")
            << "sv_SE"
            << "Oxil Calculator (Alpha Release)."
            << "&About OxilC"
            << "Clear entry"
            << "Keyboard: *, x or X"
            << "Readout" << Qt::LeftToRight;
    }

    // The window's title, its command, the keys' names and descriptions and the readout's
    // description are the language's; the menu bar runs in the language's direction.
    void speaksTheLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, title);
        QFETCH(QString, command);
        QFETCH(QString, clearEntry);
        QFETCH(QString, multiplyKeys);
        QFETCH(QString, readoutName);
        QFETCH(Qt::LayoutDirection, direction);
        openIn(QLocale(locale));
        QCOMPARE(m_window->windowTitle(), title);
        QAction* about = m_window->menuBar()->actions().constFirst();
        QCOMPARE(about->text(), command);
        QCOMPARE(key("CancelEntry")->accessibleName(), clearEntry);
        QCOMPARE(key("Operator2")->accessibleDescription(), multiplyKeys);
        QCOMPARE(readout()->accessibleDescription(), readoutName);
        QCOMPARE(m_window->layoutDirection(), direction);
        // The command starts at the bar's leading edge: the left, or the right in right to left.
        const QRect place = m_window->menuBar()->actionGeometry(about);
        const int gapLeft = place.left();
        const int gapRight = m_window->menuBar()->width() - 1 - place.right();
        QVERIFY2(direction == Qt::RightToLeft ? gapRight < gapLeft : gapLeft < gapRight,
            qPrintable(QString("%1 at the left, %2 at the right").arg(gapLeft).arg(gapRight)));
    }

    void choosesTheLanguage_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("one language") << QStringList {"de-DE"} << "de";
        QTest::newRow("a language without its country") << QStringList {"fr"} << "fr";
        QTest::newRow("the first spoken of several")
            << QStringList {"sv-SE", "nl-NL", "de-DE"} << "nl";
        QTest::newRow("English preferred to a spoken language")
            << QStringList {"en-GB", "de-DE"} << "en";
        QTest::newRow("the country's variant") << QStringList {"pt-BR"} << "pt_BR";
        QTest::newRow("another country's variant is not chosen") << QStringList {"pt-PT"} << "en";
        QTest::newRow("a language alone takes its main variant") << QStringList {"pt"} << "pt_BR";
        QTest::newRow("Simplified Chinese with its script")
            << QStringList {"zh-Hans-CN", "zh-CN"} << "zh_CN";
        QTest::newRow("Traditional Chinese is not Simplified")
            << QStringList {"zh-Hant-TW", "zh-TW"} << "en";
        QTest::newRow("nothing spoken") << QStringList {"sv-SE", "fi-FI"} << "en";
    }

    // The user's first language that the program speaks wins; English is the fallback.
    void choosesTheLanguage()
    {
        QFETCH(QStringList, languages);
        QFETCH(QString, chosen);
        QCOMPARE(m_translations.install(languages), chosen);
        const QString title = m_window->tr("Oxil Calculator (Alpha Release).");
        QCOMPARE(title == "Oxil Calculator (Alpha Release).", chosen == "en");
    }

    void textsFit_data()
    {
        QTest::addColumn<QString>("language");
        // English, and every language that the build gives a catalogue.
        const QStringList languages
            = QStringList {"en"} + oxilc::Translations::catalogueLanguages();
        QVERIFY(languages.size() > 1);
        for (const QString& language : languages)
            QTest::newRow(qPrintable(language)) << language;
    }

    // In the fonts at hand, no text is cut: the command fits the menu bar of the fixed window,
    // and both boxes show their whole text.
    void textsFit()
    {
        QFETCH(QString, language);
        openIn(QLocale(language));
        QMenuBar* bar = m_window->menuBar();
        QAction* about = bar->actions().constFirst();
        QVERIFY(bar->rect().contains(bar->actionGeometry(about)));
        const QString words = QString(about->text()).remove('&');
        QVERIFY(bar->fontMetrics().horizontalAdvance(words) < bar->actionGeometry(about).width());
        auto* more = bar->findChild<QWidget*>("qt_menubar_ext_button");
        QVERIFY(more == nullptr || !more->isVisible());

        about->trigger();
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(box));
        expectWholeText(box);
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);

        bool answered = false;
        answerNextBox([](QMessageBox* box) { expectWholeText(box); }, &answered);
        click("6 / 0 =");
        QVERIFY(answered);
    }

    // Under a right-to-left language the keypad keeps its places and the readout shows the same
    // pictures, each number at the right and in its own order: a trailing separator stays after
    // the digits and a minus sign before them.
    void rightToLeftKeepsTheKeypad()
    {
        const QStringList typed = {"1 2 . 5", "C 1 2 .", "C - 5", "C 8 / 0 . 5 ="};
        openIn(QLocale(QLocale::English));
        // Places within the client area: the menu bar above it is as tall as the language's
        // font makes it.
        QMap<QString, QRect> places;
        for (QPushButton* button : board()->findChildren<QPushButton*>())
            places[button->objectName()] = QRect(button->mapTo(board(), QPoint()), button->size());
        QList<QImage> english;
        for (const QString& keys : typed) {
            click(keys);
            english << readout()->grab().toImage();
        }

        openIn(QLocale("ar_EG"));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
        for (QPushButton* button : board()->findChildren<QPushButton*>())
            QCOMPARE(QRect(button->mapTo(board(), QPoint()), button->size()),
                places.value(button->objectName()));
        for (qsizetype i = 0; i < typed.size(); ++i) {
            click(typed[i]);
            QVERIFY2(readout()->grab().toImage() == english[i],
                qPrintable(typed[i] + " shows " + readout()->text() + " otherwise"));
        }
    }
};

QTEST_MAIN(CalculatorWindowTest)
#include "calculator_window_test.moc"
