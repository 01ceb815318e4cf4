#include "ui/calculator_style.h"
#include "ui/calculator_window.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(new oxilc::CalculatorStyle);
    QCoreApplication::setApplicationName(QStringLiteral("OxilC"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.00"));

    auto* window = new oxilc::Calculator;
    // The window's icon is the program's icon too, for its message boxes and the desktop.
    QApplication::setWindowIcon(window->windowIcon());
    // Qt leaves tool windows out when it decides that the last window has closed, so the
    // program ends by itself when its only window is closed and deleted.
    window->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(window, &QObject::destroyed, &app, &QCoreApplication::quit);
    window->show();
    return QApplication::exec();
}
