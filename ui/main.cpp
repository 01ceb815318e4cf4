// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

#include "ui/calculator_style.h"
#include "ui/calculator_window.h"
#include "ui/command_line.h"
#include "ui/translations.h"
#include "ui/version.h"
#include "ui/wayland_exit.h"
#ifdef OXILC_WAYLAND_PLATFORM_CHOICE
#include "ui/platform_choice.h"
#endif

#include <QApplication>

namespace {

// The desktop entry's name: the window's Wayland app_id and its X11 WM_CLASS instance name, so
// that docks and task bars find the entry's icon and group the window with its launcher.
constexpr char desktopEntry[] = "org.oxilc.OxilC";

} // namespace

int main(int argc, char* argv[])
{
    // --help and --version answer before anything reaches for a display.
    if (const char* answer = oxilc::commandLineAnswer(argc, argv))
        return oxilc::printAnswer(answer);

    // Qt's X11 platform takes the WM_CLASS instance name from RESOURCE_NAME, as ICCCM has it.
    if (!qEnvironmentVariableIsSet("RESOURCE_NAME"))
        qputenv("RESOURCE_NAME", desktopEntry);
#ifdef OXILC_WAYLAND_PLATFORM_CHOICE
    oxilc::choosePlatform();
#endif
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QString::fromLatin1(desktopEntry));
    QApplication::setStyle(new oxilc::CalculatorStyle);
    QCoreApplication::setApplicationName(QStringLiteral("OxilC"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(oxilc::versionText));
    // The user's language, as the environment gives it (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
    oxilc::Translations translations;
    translations.install(QLocale::system().uiLanguages());

    auto* window = new oxilc::Calculator;
    // The window's icon is the program's icon too, for its message boxes and the desktop.
    QApplication::setWindowIcon(window->windowIcon());
    // Qt leaves tool windows (the window's type on Windows) out when it decides that the last
    // window has closed, and would end the program when a box closes instead; so the program
    // ends by itself when its only window is closed and deleted, and at no other time.
    QApplication::setQuitOnLastWindowClosed(false);
    window->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(window, &QObject::destroyed, &app, &QCoreApplication::quit);
    window->show();
    const int status = QApplication::exec();
    oxilc::endOnWaylandWithoutTeardown(status);
    return status;
}
