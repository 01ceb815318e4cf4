// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

// The floors for start-up time and memory: the smallest Qt 6 Widgets program with a window, and
// with "--text" the same window showing one line of text, which every program that draws text
// pays for (the font database and the first font).
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    if (QCoreApplication::arguments().contains(QStringLiteral("--text")))
        new QLabel(QStringLiteral("0."), &window);
    window.show();
    return QApplication::exec();
}
