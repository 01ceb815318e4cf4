// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

#include "ui/typed_keys.h"

#include "engine/number_text.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>

namespace oxilc {

bool TypedKeys::matches(const QKeyEvent& event) const
{
    const auto typed = event.text().toUcs4();
    if (typed.size() == 1 && typed[0] != 0) {
        char32_t c = typed[0];
        if (const char32_t zero = NumberText::digitZero(c); zero != 0)
            c = U'0' + (c - zero);
        if (allCharacters().toUcs4().contains(c))
            return true;
    }
    return event.key() != Qt::Key_unknown && (event.key() == named || event.key() == alsoNamed);
}

QString TypedKeys::allCharacters() const
{
    return QString::fromLatin1(characters) + QString::fromUtf8(otherSigns);
}

QString TypedKeys::description() const
{
    QStringList names;
    for (const char* c = characters; *c != '\0'; ++c)
        names << QString(QLatin1Char(*c));
    for (const Qt::Key key : {named, alsoNamed})
        if (key != Qt::Key_unknown)
            names << QKeySequence(key).toString(QKeySequence::NativeText);
    const QString last = names.takeLast();
    //: A key's description for a screen reader; %1 lists the keyboard keys that press it.
    return QCoreApplication::translate("oxilc::Calculator", "Keyboard: %1")
        .arg(names.isEmpty() ? last
                             //: The last two keyboard keys of a list, "x or X".
                             : QCoreApplication::translate("oxilc::Calculator", "%1 or %2")
                                   .arg(names.join(
                                            //: Between the other keyboard keys of a list.
                                            QCoreApplication::translate("oxilc::Calculator", ", ")),
                                       last));
}

} // namespace oxilc
