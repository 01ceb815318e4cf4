// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

#include "tests/window_fixture.h"

#include <QMenuBar>

class WindowLanguagesTest : public WindowFixture {
    Q_OBJECT

private:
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

private slots:
    void speaksTheLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("clearEntry");
        QTest::addColumn<QString>("multiplyKeys");
        QTest::addColumn<QString>("readoutName");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<QString>("divideByZero"); // the engine's text, in the engine's context

        QTest::newRow("German") << "de_DE"
                                << "Oxil-Rechner (Alphaversion)."
                                << "Ü&ber OxilC"
                                << "Eingabe löschen"
                                << "Tastatur: *, x oder X"
                                << "Anzeige" << Qt::LeftToRight
                                << "Division durch Null nicht möglich";
        QTest::newRow("French") << "fr_FR"
                                << "Calculatrice Oxil (version alpha)."
                                << "À &propos d'OxilC"
                                << "Effacer l'entrée"
                                << "Clavier\u00a0: *, x ou X"
                                << "Affichage" << Qt::LeftToRight
                                << "Impossible de diviser par zéro";
        QTest::newRow("Japanese") << "ja_JP"
                                  << "Oxil 電卓（アルファ版）。"
                                  << "OxilC について(&A)"
                                  << "入力のクリア"
                                  << "キーボード：*、x または X"
                                  << "表示" << Qt::LeftToRight << "0 で割ることはできません";
        QTest::newRow("Arabic, right to left")
            << "ar_EG"
            << "حاسبة Oxil (إصدار ألفا)."
            << "حول OxilC(&A)"
            << "مسح الإدخال"
            << "لوحة المفاتيح: *، x أو X"
            << "الشاشة" << Qt::RightToLeft << "لا يمكن القسمة على صفر";
        QTest::newRow("Brazilian, not European Portuguese")
            << "pt_BR"
            << "Calculadora Oxil (versão alfa)."
            << "&Sobre o OxilC"
            << "Limpar entrada"
            << "Teclado: *, x ou X"
            << "Visor" << Qt::LeftToRight << "Não é possível dividir por zero";
        QTest::newRow("a language not spoken falls back to English")
            << "sv_SE"
            << "Oxil Calculator (Alpha Release)."
            << "&About OxilC"
            << "Clear entry"
            << "Keyboard: *, x or X"
            << "Readout" << Qt::LeftToRight << "Can't divide by zero";
    }

    // The window's title, its command, the keys' names and descriptions, the readout's
    // description and the engine's warning are the language's; the menu bar runs in the
    // language's direction.
    void speaksTheLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, title);
        QFETCH(QString, command);
        QFETCH(QString, clearEntry);
        QFETCH(QString, multiplyKeys);
        QFETCH(QString, readoutName);
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(QString, divideByZero);
        openIn(QLocale(locale));
        QCOMPARE(m_window->windowTitle(), title);
        QAction* about = m_window->menuBar()->actions().constFirst();
        QCOMPARE(about->text(), command);
        QCOMPARE(key("CancelEntry")->accessibleName(), clearEntry);
        QCOMPARE(key("Operator2")->accessibleDescription(), multiplyKeys);
        QCOMPARE(readout()->accessibleDescription(), readoutName);
        QCOMPARE(m_window->layoutDirection(), direction);
        bool answered = false;
        answerNextBox([&](QMessageBox* box) { QCOMPARE(box->text(), divideByZero); }, &answered);
        click("6 / 0 =");
        QVERIFY(answered);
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

QTEST_MAIN(WindowLanguagesTest)
#include "window_languages_test.moc"
