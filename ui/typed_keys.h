// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

#pragma once

#include <QString>
#include <QStringList>
#include <Qt>

class QKeyEvent;

namespace oxilc {

// What a person types for one of the window's keys: any of its characters, whatever the layout
// or the keypad ("5" on the main rows and on the keypad alike), or one of its named keys. A
// digit of any script types that digit, so the number rows of Persian, Hindi, Bangla or Burmese
// layouts work as a Latin one does.
struct TypedKeys {
    // ASCII: the characters that a screen reader names for the key.
    const char* characters;
    // UTF-8: what other layouts type for the key (Persian "٫" and "×", the keypad's "−"), and
    // full-width forms; left out of the spoken description, which names the ASCII ones.
    const char* otherSigns = "";
    Qt::Key named = Qt::Key_unknown;
    Qt::Key alsoNamed = Qt::Key_unknown;

    // Whether the key event types this key; modifiers are the caller's to weigh.
    bool matches(const QKeyEvent& event) const;
    // Every character that types the key, the ASCII ones first.
    QString allCharacters() const;
    // How a screen reader tells the keys, in the user's language: "Keyboard: *, x or X",
    // "Keyboard: =, Return or Enter".
    QString description() const;
};

} // namespace oxilc
