// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

#include "ui/number_symbols.h"

#include <QStringList>

namespace oxilc {

NumberSymbols::NumberSymbols(const QLocale& locale)
{
    const bool latinDigits = locale.zeroDigit() == QLatin1String("0");
    m_notation.decimalSeparator = latinDigits ? locale.decimalPoint().toStdString() : ".";
    const QString group = locale.groupSeparator();
    const QString grouped = locale.toString(123456789LL);
    if (group.isEmpty() || !grouped.contains(group)) {
        m_notation.groupSeparator.clear();
        return;
    }
    m_notation.groupSeparator = latinDigits ? group.toStdString() : ",";
    // By code point: the digits of some scripts (Chakma, Adlam) lie beyond the first 65,536
    // and take two UTF-16 units each.
    const auto digitCount = [](const QString& part) {
        int count = 0;
        for (const char32_t c : part.toUcs4())
            count += QChar::isDigit(c) ? 1 : 0;
        return count;
    };
    const QStringList parts = grouped.split(group);
    m_notation.primaryGroup = digitCount(parts.at(parts.size() - 1));
    m_notation.secondaryGroup
        = parts.size() > 2 ? digitCount(parts.at(parts.size() - 2)) : m_notation.primaryGroup;
}

} // namespace oxilc
