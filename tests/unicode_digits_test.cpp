// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

// The engine's table of Unicode's decimal digits (engine/unicode_digits.inc, made from Unicode's
// own data by scripts/make_unicode_digits.py) against Qt's Unicode data, which the window reads
// text with.
#include "engine/number_text.h"
#include "engine/unicode_digits.inc"

#include <QChar>

#include <gtest/gtest.h>

#include <iomanip>

namespace oxilc {
namespace {

// Every character that both the table's Unicode version and Qt's have assigned is a decimal digit
// of the same value to both, or to neither. The versions differ from one Qt to another (Qt 6.4
// follows Unicode 14.0, Qt 6.11 Unicode 17.0), so the characters assigned after the older of the
// two are left out: a newer Qt's new digits are no fault of the table's, nor the table's new
// digits of an older Qt's. Where Qt is as new as the table, the table has no digit that Qt lacks.
TEST(DigitTable, AgreesWithQtOverAllOfUnicode)
{
    // The table's Unicode version as Qt numbers its versions, unassigned where Qt's is older.
    const QChar::UnicodeVersion tableVersion
        = QChar::unicodeVersion(unicode_digits::firstOfVersion);
    const bool qtAsNew = tableVersion != QChar::Unicode_Unassigned;
    int digits = 0;
    for (char32_t c = 0; c <= QChar::LastValidCodePoint; ++c) {
        const QChar::UnicodeVersion age = QChar::unicodeVersion(c);
        const bool bothHaveIt
            = age != QChar::Unicode_Unassigned && (!qtAsNew || age <= tableVersion);
        if (!bothHaveIt && !qtAsNew)
            continue; // unassigned in Qt's older Unicode
        // A character that only Qt's Unicode has is no digit to the table.
        const int qtValue = bothHaveIt && QChar::category(c) == QChar::Number_DecimalDigit
            ? QChar::digitValue(c)
            : -1;
        const char32_t zero = NumberText::digitZero(c);
        const int tableValue = zero == 0 ? -1 : static_cast<int>(c - zero);
        ASSERT_EQ(tableValue, qtValue)
            << "U+" << std::hex << std::uppercase << std::setw(4) << std::setfill('0')
            << static_cast<unsigned>(c) << " in the table of Unicode " << unicode_digits::version
            << " and in Qt's Unicode (version " << std::dec << QChar::currentUnicodeVersion()
            << " in Qt's numbering)";
        digits += qtValue >= 0 ? 1 : 0;
    }
    // The older of the two versions is Unicode 14.0 (Qt 6.4's) or a later one, and 14.0 has 66 runs
    // of ten decimal digits.
    EXPECT_GE(digits, 660);
}

} // namespace
} // namespace oxilc
