// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

#pragma once

#include "ui/calculator_style.h"
#include "ui/calculator_window.h"
#include "ui/number_symbols.h"
#include "ui/translations.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

// What every test of the window needs: the window, opened anew for each test in the user's
// language, and the ways to press its keys and read what it shows. The tests of each concern
// derive from it; Qt Test finds the slots below by name in the derived class's meta-object and
// runs them around its own.
class WindowFixture : public QObject {
    Q_OBJECT

protected:
    using Calculator = oxilc::Calculator;

    std::unique_ptr<Calculator> m_window;
    // The user's language, installed as the program does it.
    oxilc::Translations m_translations;
    QString m_language;
    int m_threadsAtStart = 0;

    // A readout text of the examples, where "." stands for the window's separator.
    static QString local(const char* text)
    {
        return QString::fromUtf8(text).replace(
            '.', QString::fromStdString(oxilc::NumberSymbols(QLocale()).decimalSeparator()));
    }

    // The window's text `english` in the language that the tests run in (the catalogues' key is the
    // English text); the language tests spell out what each catalogue says.
    static QString shown(const char* english)
    {
        return QCoreApplication::translate("oxilc::Calculator", english);
    }
    // The same for a text of the engine's, in the engine's own context.
    static QString shownFromEngine(const char* english)
    {
        return QCoreApplication::translate(oxilc::hostTextContext.data(), english);
    }

    // A control's font takes the face named where it is installed; elsewhere exactly the face that
    // asking for the missing name would have given, so the window looks the same either way.
    static void expectFace(const QFont& font, const QString& face)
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

protected slots:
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
};
