// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

namespace oxilc {

// The program's texts in the user's language: its own catalogue, built into the program, and
// Qt's catalogue for Qt's own texts (the OK button, key names), read from Qt's translations
// folder where the system has it. English is the source, so it needs no catalogue.
class Translations {
public:
    Translations() = default;
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;
    // Takes both catalogues out of the application again.
    ~Translations();

    // Installs the catalogues for the first of `languages` (the user's, in order of preference,
    // as QLocale::uiLanguages() gives them) that the program speaks; an English language met
    // first, or none spoken, means English, with no catalogue. Returns the language chosen
    // ("de", "pt_BR"; "en" for English). The layout direction follows the language chosen.
    // Replaces whatever was installed before.
    QString install(const QStringList& languages);

    // The languages whose catalogues the program holds ("de", "pt_BR", ...), English not among
    // them: the build's list.
    static QStringList catalogueLanguages();

private:
    void remove();

    QTranslator m_program;
    QTranslator m_qt;
    bool m_installed = false;
};

} // namespace oxilc
