// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

#include "tests/window_fixture.h"

#include <QClipboard>
#include <QKeySequence>

using oxilc::Value;

// Drives the window by mouse, keyboard and clipboard and checks the readout and the engine; each
// slot starts from the fresh window that the fixture's init makes.
class WindowKeysTest : public WindowFixture {
    Q_OBJECT

private slots:
    void keysPassTheirCaptions()
    {
        for (int digit = 0; digit <= 9; ++digit) {
            // C clears first so each digit starts a new entry; an entry shows a trailing
            // separator, so typing 3 shows "3.".
            click("C " + QString::number(digit));
            QCOMPARE(readout()->text(), QString::number(digit) + local("."));
        }
        // Each caption is also the text the engine reports as its pending operator; "X" is the
        // multiply key's caption.
        for (const QString op : {"/", "+", "X", "-", "="}) {
            click("C 7 " + op);
            QCOMPARE(m_window->engine().pendingOperator(), Value::ofText(op.toStdString()));
        }
        // Traced: C, then minus, then 5.25 gives -5.25, times 4 gives -21; a result shows no
        // trailing separator, unlike an entry.
        click("C - 5 . 2 5 X 4 =");
        QCOMPARE(readout()->text(), local("-21"));
        click("5 0 + 1 0 %");
        QCOMPARE(readout()->text(), local("0.1"));
        // CE clears only the entry: the readout goes back to "0." while the accumulator keeps 5.
        click("= CE");
        QCOMPARE(readout()->text(), local("0."));
        QCOMPARE(m_window->engine().accumulator(), Value::ofDouble(5));
    }

    // What a key does is the key table's, not the caption the button shows at that moment:
    // some desktops' accelerator managers put "&" into button texts.
    void keysKeepTheirOperationWhateverTheyShow()
    {
        // With "&" in every caption click() can no longer find the keys, so the presses below go
        // by object name.
        for (QPushButton* button : board()->findChildren<QPushButton*>())
            button->setText("&" + button->text());
        QTest::mouseClick(key("Number7"), Qt::LeftButton);
        QCOMPARE(readout()->text(), local("7."));
        // Traced: 7 + 8 and then X completes the sum to 15 and leaves X pending; 2 = then gives
        // 30.
        QTest::mouseClick(key("Operator1"), Qt::LeftButton);
        QCOMPARE(m_window->engine().pendingOperator(), Value::ofText("+"));
        QTest::mouseClick(key("Number8"), Qt::LeftButton);
        QTest::mouseClick(key("Operator2"), Qt::LeftButton);
        QCOMPARE(m_window->engine().pendingOperator(), Value::ofText("X"));
        QTest::mouseClick(key("Number2"), Qt::LeftButton);
        QTest::mouseClick(key("Operator4"), Qt::LeftButton);
        QCOMPARE(readout()->text(), local("30"));
    }

    void keyboard()
    {
        key("Number5")->setFocus();
        // Space presses the focused push button, as Qt buttons take it, so 5 is entered.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(readout()->text(), local("5."));

        key("Decimal")->setFocus();
        // The tab order runs from the point key to 0 and back.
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

        // Each digit, from the main rows and from the keypad: after 2 + 7, typing 4 shows "74."
        // with + still pending, and a click on 5 then shows "745.".
        for (bool keypad : {false, true}) {
            for (int digit = 0; digit <= 9; ++digit) {
                const QString d = QString::number(digit);
                QTest::addRow("%s %d", keypad ? "keypad" : "main rows", digit)
                    << Qt::Key_0 + digit << d << keypad << "7" + d + "."
                    << "+"
                    << "7" + d + "5.";
            }
        }
        // Point and comma, on either keypad, type the separator whatever the locale shows, so 7
        // becomes "7." and then "7.5".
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
        // An operator key completes 2 + 7, so the readout shows 9 with the typed operator pending,
        // and 5 then starts a new entry.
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
        // Percent turns the entry 7 into 0.07, and the engine reports "%" as its pending operator.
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
        // Lower- and upper-case x both multiply, as the asterisk does.
        QTest::newRow("x") << int(Qt::Key_X) << "x" << false << "9"
                           << "X"
                           << "5.";
        QTest::newRow("X") << int(Qt::Key_X) << "X" << false << "9"
                           << "X"
                           << "5.";
        // Return, Enter and keypad Enter each act as "=", with a carriage return as their text.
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
        // layouts type them; Chakma's lie beyond 16 bits, and Garay's are new in Unicode 16.
        const struct {
            const char* row;
            char32_t three;
        } scripts[] = {{"Persian", U'\u06F3'}, {"Arabic-Indic", U'\u0663'},
            {"Devanagari", U'\u0969'}, {"Bengali", U'\u09E9'}, {"Myanmar", U'\u1043'},
            {"full-width", U'\uFF13'}, {"Chakma", U'\U00011139'}, {"Garay", U'\U00010D43'}};
        // The code point serves both as the key code and, through fromUcs4, as the text; for
        // Chakma and Garay that text is two UTF-16 units, and each row must still enter the digit
        // 3.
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
        // The multiplication and division signs and the minus sign act as X, / and -.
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
        // Escape clears everything: the readout is "0." and the expected pending operator is a
        // single blank.
        QTest::newRow("Escape clears all") << int(Qt::Key_Escape) << "\x1b" << false << "0."
                                           << " "
                                           << "5.";
        // Delete clears only the entry, so + stays pending.
        QTest::newRow("Delete clears the entry") << int(Qt::Key_Delete) << "\x7f" << false << "0."
                                                 << "+"
                                                 << "5.";
        // Backspace takes the single digit 7 off the entry, which leaves "0." with + still
        // pending.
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
        // Focus rests on an operator key, so the typed key must act through the window rather than
        // activate that button; the focus check below proves it stays there.
        key("Operator3")->setFocus();
        // The keypad rows differ from the main rows only by KeypadModifier.
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key(code), text,
            keypad ? Qt::KeypadModifier : Qt::NoModifier);
        // The expected text goes through local, so its "." becomes the locale's separator.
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
        // Sent to the window itself, not to a focused button.
        QTest::keyClick(m_window.get(), Qt::Key_5);
        QCOMPARE(readout()->text(), local("5."));
        // The key shows pressed right after the key event, and QTRY_VERIFY waits for its timed
        // release.
        QVERIFY(key("Number5")->isDown());
        QTRY_VERIFY(!key("Number5")->isDown());
        // Ctrl+6 must neither enter 6 nor press the key.
        QTest::keyClick(m_window.get(), Qt::Key_6, Qt::ControlModifier);
        QCOMPARE(readout()->text(), local("5."));
        QVERIFY(!key("Number6")->isDown());
        // Named keys as Qt's own catalogue names them ("Entrée" in French).
        QVERIFY(key("Operator4")
                    ->accessibleDescription()
                    .contains(QKeySequence(Qt::Key_Enter).toString(QKeySequence::NativeText)));
        // The full description is spelled out only in an English run.
        if (m_language == "en")
            QCOMPARE(key("Operator2")->accessibleDescription(), QString("Keyboard: *, x or X"));
    }

    // The clipboard's number, without blanks around it or the locale's grouping, replaces the
    // entry; a text that is no number changes nothing.
    void paste()
    {
        const QLocale locale = QLocale::system();
        click("9");
        // A no-break space and a space before the number, the locale's group separator, and a
        // blank and newline after it; under de_DE this reads " 1.234,5", which must give 1234.5.
        QGuiApplication::clipboard()->setText(QChar(0x00A0) + QString(" 1")
            + locale.groupSeparator() + "234" + locale.decimalPoint() + "5 \n");
        QTest::keyClick(m_window.get(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(readout()->text(), local("1234.5"));
        // The pasted number acts as a typed entry: 1234.5 + 1 = 1235.5.
        click("+ 1 =");
        QCOMPARE(readout()->text(), local("1235.5"));

        QGuiApplication::clipboard()->setText("42");
        // Shift+Insert pastes as Ctrl+V does; the pasted 42 is an entry and shows a trailing
        // separator.
        QTest::keyClick(m_window.get(), Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(readout()->text(), local("42."));

        // Letters, groups out of place, an empty text, a blank inside the number and an exponent
        // are each refused, leaving "42." in the readout.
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
        // 50,000,000 UTF-16 units of '7'.
        QGuiApplication::clipboard()->setText(QString(50'000'000, u'7'));
        QTest::keyClick(m_window.get(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(readout()->text(), local("42."));
        // The key typed after the refusal is still taken, so 42 becomes 423.
        QTest::keyClick(m_window.get(), Qt::Key_3);
        QCOMPARE(readout()->text(), local("423."));
        // Cleared so that the huge text does not stay on the clipboard after the test.
        QGuiApplication::clipboard()->clear();
    }

    void copyShortcut()
    {
        click("1 2");
        // The copied text is the number without the entry's trailing separator, the readout is
        // unchanged, and no box opens.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), local("12"));
        QCOMPARE(readout()->text(), local("12."));
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    // Runs under every locale the tests are started in: the readout follows its separator, and
    // where the locale's own digits are not 0 to 9, the point that goes with 0 to 9.
    void systemSeparator()
    {
        const QString separator
            = QString::fromStdString(m_window->engine().numbers().decimalSeparator());
        // Fixed expectations only for these LANG values: German and French use a comma, and
        // Egyptian Arabic has Arabic-Indic digits but the point.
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
        // 1.5 + 1 = 2.5, written with the separator between the digits.
        click("1 . 5 + 1 =");
        QCOMPARE(readout()->text(), "2" + separator + "5");
        // After a result, 7 and the point key start a new entry that ends in the separator.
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

        // In de_DE a point followed by three digits is read as a group separator ("1.234" gives
        // 1234), otherwise as the fraction's point ("3.14" gives 3,14).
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
        // Groups that are not three digits long make the text no number, so the entry 7 stays.
        QTest::newRow("de_DE refuses groups out of place") << "de_DE"
                                                           << "7"
                                                           << "1.2.3"
                                                           << "7,";
        // A plain, a no-break and a narrow no-break space each group thousands in fr_FR.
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
        // Indian grouping of 1,23,45,678 yields 12345678, shown as an entry.
        QTest::newRow("en_IN Indian groups") << "en_IN"
                                             << "7"
                                             << "1,23,45,678"
                                             << "12345678.";
        // Arabic-Indic digits with the Arabic decimal separator give 3.14 written with the point.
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
        // An empty clipboard column means no paste: only the keys are clicked.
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
        // The default locale from before, put back by the guard on any exit, including a failed
        // check.
        const QLocale before;
        QLocale::setDefault(QLocale(locale));
        const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
        // Built after setDefault so the new window takes the row's locale; the assignment destroys
        // the window that init made.
        m_window = std::make_unique<Calculator>();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        click(keys);
        if (!clipboard.isEmpty()) {
            QGuiApplication::clipboard()->setText(clipboard);
            QTest::keyClick(m_window.get(), Qt::Key_V, Qt::ControlModifier);
        }
        // this-> is needed because the fetched string readout hides the fixture's readout().
        QCOMPARE(this->readout()->text(), readout);
    }

    // A 16th digit, clicked or typed, is refused: the readout keeps the 15.
    void fifteenDigitEntry()
    {
        // Fifteen digits fill the entry.
        click("1 2 3 4 5 6 7 8 9 0 1 2 3 4 5");
        const QString full = readout()->text();
        QCOMPARE(full, local("123456789012345."));
        // A clicked 6 and a typed 7 are both refused.
        click("6");
        QTest::keyClick(m_window.get(), Qt::Key_7);
        QCOMPARE(readout()->text(), full);
        // 123456789012345 - 1 = 123456789012344, a result without trailing separator.
        click("- 1 =");
        QCOMPARE(readout()->text(), local("123456789012344"));
    }
};

// QTEST_MAIN creates the application and runs every private slot, with the fixture's slots around
// each test.
QTEST_MAIN(WindowKeysTest)
#include "window_keys_test.moc"
