// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

#include "ui/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace oxilc {

namespace {

// Where the build puts the compiled catalogues among the program's resources.
constexpr auto catalogueFolder = ":/i18n";

// Qt reads the direction of a language from this message of its own context: a catalogue of a
// right-to-left language translates it as "RTL". It is in the program's catalogues too, so the
// direction is right even where Qt's own catalogues are not installed.
//: "LTR" in a left-to-right language, "RTL" in a right-to-left one (Arabic, Hebrew).
[[maybe_unused]] constexpr auto layoutDirection
    = QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

} // namespace

Translations::~Translations()
{
    remove();
}

QString Translations::install(const QStringList& languages)
{
    remove();
    QString chosen = QStringLiteral("en");
    for (const QString& language : languages) {
        // A preferred English ends the search: the texts are written in English.
        if (QLocale(language).language() == QLocale::English)
            break;
        // Loading for one language tries its fuller and shorter names ("pt_BR", then "pt"),
        // never another language that the user did not ask for.
        if (m_program.load(QLocale(language), QStringLiteral("oxilc"), QStringLiteral("_"),
                QString::fromLatin1(catalogueFolder))) {
            chosen = m_program.language();
            break;
        }
    }
    if (chosen != QLatin1String("en")) {
        QCoreApplication::installTranslator(&m_program);
        if (m_qt.load(QLocale(chosen), QStringLiteral("qtbase"), QStringLiteral("_"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&m_qt);
        m_installed = true;
    }
    // Qt would read the direction from the catalogues only once the event loop delivers their
    // language change; the window being built now must already have it.
    QGuiApplication::setLayoutDirection(
        QGuiApplication::translate("QGuiApplication", "QT_LAYOUT_DIRECTION") == QLatin1String("RTL")
            ? Qt::RightToLeft
            : Qt::LeftToRight);
    return chosen;
}

QStringList Translations::catalogueLanguages()
{
    QStringList languages;
    const QString prefix = QStringLiteral("oxilc_");
    for (const QString& file : QDir(QString::fromLatin1(catalogueFolder))
                                   .entryList({prefix + QStringLiteral("*.qm")}, QDir::Files))
        languages << file.mid(prefix.size()).chopped(3);
    return languages;
}

void Translations::remove()
{
    if (!m_installed)
        return;
    QCoreApplication::removeTranslator(&m_qt);
    QCoreApplication::removeTranslator(&m_program);
    m_installed = false;
}

} // namespace oxilc
