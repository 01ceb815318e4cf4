// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

#include "tests/window_fixture.h"

// Turns an example readout into what the window shows under the current default locale, for
// instance "0.1" into "0,1" where the separator is a comma, while "-21" stays as it is.
QString WindowFixture::local(const char* text)
{
    return QString::fromUtf8(text).replace(
        '.', QString::fromStdString(oxilc::NumberSymbols(QLocale()).decimalSeparator()));
}

QString WindowFixture::shown(const char* english)
{
    // Looked up in the window's context; where the installed catalogues have no entry for the
    // text, Qt returns the English text itself, so the English run compares against the key.
    return QCoreApplication::translate("oxilc::Calculator", english);
}

QString WindowFixture::shownFromEngine(const char* english)
{
    return QCoreApplication::translate(oxilc::hostTextContext.data(), english);
}

void WindowFixture::expectFace(const QFont& font, const QString& face)
{
    // An installed face must be used by name; only a missing one goes through font matching.
    if (QFontDatabase::hasFamily(face)) {
        QCOMPARE(font.family(), face);
        return;
    }
    // The expected match asks for the face bold at the control's pixel size, so a control in
    // another weight or size would not compare equal.
    QFont asked(face);
    asked.setPixelSize(font.pixelSize());
    asked.setBold(true);
    QCOMPARE(QFontInfo(font).family(), QFontInfo(asked).family());
    QCOMPARE(QFontInfo(font).styleName(), QFontInfo(asked).styleName());
}

QPushButton* WindowFixture::key(const QString& name) const
{
    auto* button = m_window->findChild<QPushButton*>(name);
    // qFatal ends the whole test program, not only the current test, so a renamed key shows at
    // once.
    if (button == nullptr)
        qFatal("no key %s", qPrintable(name));
    return button;
}

QLabel* WindowFixture::readout() const
{
    return m_window->findChild<QLabel*>("Readout");
}

QWidget* WindowFixture::board() const
{
    return m_window->centralWidget();
}

void WindowFixture::click(const QString& captions)
{
    // Only buttons on the central widget are candidates, and each caption must equal a button's
    // text exactly.
    const auto keys = board()->findChildren<QPushButton*>();
    for (const QString& caption : captions.split(' ', Qt::SkipEmptyParts)) {
        // The point key goes by object name because its caption is the locale's separator, which
        // differs between runs.
        if (caption == ".") {
            QTest::mouseClick(key("Decimal"), Qt::LeftButton);
            continue;
        }
        const auto found = std::find_if(
            keys.begin(), keys.end(), [&](QPushButton* k) { return k->text() == caption; });
        // On a missing caption the failure names it and click returns, leaving the remaining
        // captions unclicked.
        QVERIFY2(found != keys.end(), qPrintable(caption));
        QTest::mouseClick(*found, Qt::LeftButton);
    }
}

void WindowFixture::answerNextBox(std::function<void(QMessageBox*)> inspect, bool* answered)
{
    // The timer has no parent and deletes itself with deleteLater once it has found a box or given
    // up.
    auto* poll = new QTimer;
    // Shared so that the lambda's copy keeps the 5000 ms deadline alive for as long as the
    // connection exists.
    auto deadline = std::make_shared<QDeadlineTimer>(5000);
    // The box's exec() runs its own event loop, and this timer keeps firing inside it, which is
    // how the box gets answered while the click that opened it is still waiting.
    QObject::connect(poll, &QTimer::timeout, [=] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr && !deadline->hasExpired())
            return;
        poll->stop();
        poll->deleteLater();
        if (box == nullptr)
            return;
        // The guard clicks OK on any return from inspect, including the early return of a failed
        // QCOMPARE, so the modal loop ends and the test can go on.
        const auto answer = qScopeGuard([box, answered] {
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
            *answered = true;
        });
        inspect(box);
    });
    poll->start(10);
}

QStringList WindowFixture::namesRaised(
    bool (*wanted)(QAccessibleEvent*), const std::function<void()>& act)
{
    // The update handler is a plain function, so what it needs stands in statics.
    static QStringList names;
    static bool (*filter)(QAccessibleEvent*) = nullptr;
    names.clear();
    filter = wanted;
    // A lambda without captures converts to the plain function pointer that installUpdateHandler
    // takes, which is why the filter and the list are statics.
    QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
        if (filter(event))
            names << event->accessibleInterface()->text(QAccessible::Name);
    });
    act();
    // Removing the handler ends the collection, so events raised after act are not counted.
    QAccessible::installUpdateHandler(nullptr);
    return names;
}

int WindowFixture::threadCount()
{
    // Linux lists one directory per thread under /proc/self/task; where that directory is missing
    // the list is empty and the count is 0.
    return int(QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

void WindowFixture::initTestCase()
{
    // Taken before the style and translations are set up and before any window exists, as the
    // baseline for later thread counts.
    m_threadsAtStart = threadCount();
    // The program's own style, as main() sets it.
    QApplication::setStyle(new oxilc::CalculatorStyle);
    // Keeps the language that install chose, so tests can check English-only texts.
    m_language = m_translations.install(QLocale::system().uiLanguages());
}

void WindowFixture::init()
{
    // Each test gets a new window; cleanup destroys the one before.
    m_window = std::make_unique<Calculator>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // Offscreen activates at once; an X server without a window manager may never do, and
    // only the keyboard tests need it.
    m_window->activateWindow();
    // The result is discarded because the wait may time out without a window manager.
    static_cast<void>(QTest::qWaitForWindowActive(m_window.get(), 1000));
}

void WindowFixture::cleanup()
{
    // The window goes first, so it never shows texts from the translations reinstalled below.
    m_window.reset();
    // A language test leaves the user's language in place again.
    m_translations.install(QLocale::system().uiLanguages());
}
