// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

// The engine's table of Unicode's decimal digits (engine/unicode_digits.inc, made from Unicode's
// own data by scripts/make_unicode_digits.py) against Qt's Unicode data, which the window reads
// text with.
#include "engine/number_text.h"

#include <QChar>

#include <gtest/gtest.h>

namespace oxilc {
namespace {

// Every code point that Qt's Unicode version has assigned is a decimal digit of the same value
// to both, or to neither. Qt's Unicode version (14.0 in Qt 6.4, a later one in Qt 6.8) and the
// table's (the file's first lines name it) differ, so the code points that Qt leaves unassigned
// are skipped: the table may know digits that Qt does not yet. A digit that Qt knows and the table
// lacks means a newer Qt than the table: make the table anew from a newer UnicodeData.txt.
TEST(DigitTable, AgreesWithQtOverAllOfUnicode)
{
    int digits = 0;
    for (char32_t c = 0; c <= QChar::LastValidCodePoint; ++c) {
        if (QChar::unicodeVersion(c) == QChar::Unicode_Unassigned)
            continue;
        const int qtValue
            = QChar::category(c) == QChar::Number_DecimalDigit ? QChar::digitValue(c) : -1;
        const char32_t zero = NumberText::digitZero(c);
        const int tableValue = zero == 0 ? -1 : static_cast<int>(c - zero);
        ASSERT_EQ(tableValue, qtValue)
            << "U+" << std::hex << std::uppercase << static_cast<unsigned>(c);
        digits += qtValue >= 0 ? 1 : 0;
    }
    // Unicode 14.0, the oldest that Qt 6.4 and later follow, has 66 runs of ten decimal digits.
    EXPECT_GE(digits, 660);
}

} // namespace
} // namespace oxilc
