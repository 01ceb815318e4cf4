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
#include <QTest>
#include <QTimer>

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
    static QString local(const char* text);

    // The window's text `english` in the language that the tests run in (the catalogues' key is the
    // English text); the language tests spell out what each catalogue says.
    static QString shown(const char* english);
    // The same for a text of the engine's, in the engine's own context.
    static QString shownFromEngine(const char* english);

    // A control's font takes the face named where it is installed; elsewhere exactly the face that
    // asking for the missing name would have given, so the window looks the same either way.
    static void expectFace(const QFont& font, const QString& face);

    // The key of that object name; the test program stops where the window has none.
    QPushButton* key(const QString& name) const;
    QLabel* readout() const;
    QWidget* board() const;

    // Clicks keys by caption, separated by blanks, with the mouse at each key's centre; "."
    // stands for the point key, whatever separator it shows.
    void click(const QString& captions);

    // Waits for the next application-modal box, hands it to `inspect`, then answers it with
    // its OK button however `inspect` ends (a failed check returns from it early), so that a
    // box never keeps its modal loop, and the test, waiting. Leaves `answered` false if no box
    // came within five seconds.
    static void answerNextBox(std::function<void(QMessageBox*)> inspect, bool* answered);

    // The names that the accessibility events picked by `wanted` carry while `act` runs.
    static QStringList namesRaised(
        bool (*wanted)(QAccessibleEvent*), const std::function<void()>& act);

    // The threads of this process.
    static int threadCount();

protected slots:
    void initTestCase();
    void init();
    void cleanup();
};
