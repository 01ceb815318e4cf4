#pragma once

#include <QLocale>
#include <QString>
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

    // Installs the catalogues for the first of `locale`'s languages that the program speaks,
    // in the user's order of preference; an English language met first, or none spoken, means
    // English, with no catalogue. Returns the language chosen ("de", "pt_BR"; "en" for English).
    // The layout direction follows the language chosen. Replaces whatever was installed before.
    QString install(const QLocale& locale);

private:
    void remove();

    QTranslator m_program;
    QTranslator m_qt;
    bool m_installed = false;
};

} // namespace oxilc
