// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

#include "engine/locale_numbers.h"
#include "tests/row_name.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace oxilc {
namespace {

// Failing rows are named by their intent.
using testing::PrintTo;

// Shared by the format and parse tables and the edge doubles below, so the infinity rows can name
// it briefly.
constexpr double inf = std::numeric_limits<double>::infinity();

// Each prototype's '.' is replaced by the whole separator, so the two-byte "::" and the multi-byte
// Arabic separator must appear intact. The lone "." prototype gives the separator alone, with no
// zero.
TEST(FormatZero, UsesTheWholeSeparator)
{
    for (const std::string separator : {".", ",", "::", "\u066B"}) {
        const LocaleNumbers numbers(separator);
        EXPECT_EQ(numbers.formatZero("0."), "0" + separator);
        EXPECT_EQ(numbers.formatZero("-0."), "-0" + separator);
        EXPECT_EQ(numbers.formatZero("."), separator);
    }
}

// With an empty separator string the zero prototype keeps its point, so the readout still ends
// with a separator.
TEST(FormatZero, EmptySeparatorFallsBackToPoint)
{
    EXPECT_EQ(LocaleNumbers("").formatZero("0."), "0.");
}

// One row of the formatting table: a double and the text expected for it, where intent also names
// the row when it fails.
struct FormatCase {
    const char* intent;
    double number;
    const char* text; // "." stands for the separator
};

class FormatNumber : public ::testing::TestWithParam<FormatCase> { };

// Each row is checked twice: once under a point, and once under a comma with every '.' of the
// expected text turned into ','. No expected text contains a comma of its own, so the swap cannot
// change anything but the separator.
TEST_P(FormatNumber, WritesFifteenDigitsAsAPersonReadsThem)
{
    const FormatCase& row = GetParam();
    const LocaleNumbers point(".");
    EXPECT_EQ(point.formatNumber(row.number), row.text) << row.intent;
    std::string withComma = row.text;
    for (char& c : withComma)
        c = c == '.' ? ',' : c;
    EXPECT_EQ(LocaleNumbers(",").formatNumber(row.number), withComma) << row.intent;
}

// The rows pin the 15-significant-digit rule. Numbers from 1e-5 up to below 1e15 stay plain, and
// the rest take the exponent form. A rounding carry moves a number across a bound:
// 999999999999999.9 becomes 1E+15, and 0.0000099999999999999999 becomes 0.00001. Subnormals show
// only the digits they hold, so denorm_min is written 5E-324.
INSTANTIATE_TEST_SUITE_P(Table, FormatNumber,
    ::testing::Values(FormatCase {"a whole number has no separator", 15.0, "15"},
        FormatCase {"a half", 2.5, "2.5"}, FormatCase {"negative", -15.0, "-15"},
        FormatCase {"negative zero is zero", -0.0, "0"},
        FormatCase {"the double next to 0.3 is 0.3", 0.1 + 0.2, "0.3"},
        FormatCase {"the double next to 435 is 435", 4.35 * 100, "435"},
        FormatCase {"a third has 15 digits", 1.0 / 3.0, "0.333333333333333"},
        FormatCase {"two thirds round up in the 15th digit", 2.0 / 3.0, "0.666666666666667"},
        FormatCase {"15 digits stay plain", 123456789012345.0, "123456789012345"},
        FormatCase {"1e14 is still plain", 1e14, "100000000000000"},
        FormatCase {"1e15 turns to the exponent form", 1e15, "1E+15"},
        FormatCase {"rounding that carries into a 16th digit turns to the exponent form",
            999999999999999.9, "1E+15"},
        FormatCase {"a 16-digit number loses its last digit", 9999999800000001.0, "9.9999998E+15"},
        FormatCase {"1e-5 is still plain", 1e-5, "0.00001"},
        FormatCase {
            "rounding that carries up to 1e-5 turns plain", 0.0000099999999999999999, "0.00001"},
        FormatCase {"1e-6 turns to the exponent form", 1e-6, "1E-6"},
        FormatCase {"big with a fraction", 1.5e20, "1.5E+20"},
        FormatCase {"small with a fraction", 2.5e-7, "2.5E-7"},
        FormatCase {"a negative result with 15 digits", -2.0 / 3.0, "-0.666666666666667"},
        FormatCase {"largest double", std::numeric_limits<double>::max(), "1.79769313486232E+308"},
        FormatCase {"the smallest subnormal shows the one digit it holds",
            std::numeric_limits<double>::denorm_min(), "5E-324"},
        FormatCase {"a subnormal shows the digits it holds", 1.2346e-320, "1.2347E-320"},
        FormatCase {"a subnormal that holds more than 15 digits shows 15", 2.2250738585072009e-308,
            "2.2250738585072E-308"},
        FormatCase {"a long negative", -1.2345678901234568e-300, "-1.23456789012346E-300"},
        FormatCase {"infinity", inf, "Infinity"}, FormatCase {"minus infinity", -inf, "-Infinity"},
        FormatCase {"not a number", std::nan(""), "NaN"}),
    [](const auto& info) { return testing::rowName(info.param.intent); });

// One row of the parsing table: a text, with '.' standing for the separator, and the double it
// must read as.
struct ParseCase {
    const char* intent;
    const char* text; // "." stands for the separator
    double number;
};

class ParseNumber : public ::testing::TestWithParam<ParseCase> { };

// Every row is tried under four separators, two of them longer than one byte, by replacing each
// '.' of the row's text with the separator.
TEST_P(ParseNumber, ReadsEveryTextTheEngineWrites)
{
    const ParseCase& row = GetParam();
    for (const std::string separator : {".", ",", "\u066B", "::"}) {
        std::string text;
        for (char c : std::string(row.text))
            text += c == '.' ? separator : std::string(1, c);
        const double number = LocaleNumbers(separator).parseNumber(text);
        // NaN never compares equal to itself, so a NaN row is checked with isnan instead of
        // EXPECT_EQ.
        if (std::isnan(row.number)) {
            EXPECT_TRUE(std::isnan(number)) << row.intent;
        } else {
            EXPECT_EQ(number, row.number) << row.intent << " under " << separator;
            // EXPECT_EQ treats -0.0 and 0.0 as equal, so the sign is checked apart; this is what
            // tells "-0." and the underflowing row from plain zero.
            EXPECT_EQ(std::signbit(number), std::signbit(row.number)) << row.intent;
        }
    }
}

// Text that is not a number reads as 0 rather than failing: words, a blank inside the digits, an
// exponent without digits, a lone sign or a lone separator. Overflow gives an infinity with the
// text's sign. Underflow gives a zero that keeps the sign, as the last row expects -0.0.
INSTANTIATE_TEST_SUITE_P(Table, ParseNumber,
    ::testing::Values(ParseCase {"leading zeros", "007.", 7.0},
        ParseCase {"trailing separator", "12.", 12.0}, ParseCase {"double zero", "00.", 0.0},
        ParseCase {"minus zero entry", "-0.", -0.0}, ParseCase {"a half", "0.5", 0.5},
        ParseCase {"negative entry", "-45.", -45.0}, ParseCase {"plain result", "15", 15.0},
        ParseCase {"exponent result", "1.5E+20", 1.5e20},
        ParseCase {"negative exponent", "2.5E-7", 2.5e-7}, ParseCase {"infinity", "Infinity", inf},
        ParseCase {"minus infinity", "-Infinity", -inf},
        ParseCase {"not a number", "NaN", std::nan("")},
        ParseCase {"lone minus sign reads as zero", "-", 0.0},
        ParseCase {"lone separator reads as zero", ".", 0.0},
        ParseCase {"empty reads as zero", "", 0.0}, ParseCase {"words read as zero", "abc", 0.0},
        ParseCase {"a blank makes it no number", "1 2", 0.0},
        ParseCase {"an exponent without digits", "1E+", 0.0},
        ParseCase {"four hundred digits overflow to infinity",
            "1000000000000000000000000000000000000000000000000000000000000000"
            "0000000000000000000000000000000000000000000000000000000000000000"
            "0000000000000000000000000000000000000000000000000000000000000000"
            "0000000000000000000000000000000000000000000000000000000000000000"
            "0000000000000000000000000000000000000000000000000000000000000000"
            "0000000000000000000000000000000000000000000000000000000.",
            inf},
        ParseCase {"a huge exponent overflows with its sign", "-1E+99999999999", -inf},
        ParseCase {"a tiny exponent underflows to zero", "-1E-99999999999", -0.0}),
    [](const auto& info) { return testing::rowName(info.param.intent); });

// Under one separator the other common sign is no separator at all, so "1,5" under '.' reads as no
// number (0), not as 1 or 15. Likewise a single ':' is not the "::" separator.
TEST(ParseNumber, ReadsTheOtherSeparatorAsNoNumber)
{
    EXPECT_EQ(LocaleNumbers(".").parseNumber("1,5"), 0.0);
    EXPECT_EQ(LocaleNumbers(",").parseNumber("1.5"), 0.0);
    EXPECT_EQ(LocaleNumbers("::").parseNumber("1:5"), 0.0);
}

// What a shown number must be: its text reads back as a double that is written the same way
// again, and that lies within half a unit in the 15th digit of the number (plus the one rounding
// of the text to a double).
void expectReadsBackAsShown(const LocaleNumbers& numbers, double number)
{
    // The text is formatted, read back and formatted again, and the second writing must match the
    // first.
    const std::string text = numbers.formatNumber(number);
    const double back = numbers.parseNumber(text);
    // A read-back of infinity or zero leaves no digits to compare. back == number admits inputs
    // that were already zero or infinite. For example, the largest double is written
    // 1.79769313486232E+308, which lies above it, so that text reads as infinity. The 1e-300 bound
    // is deliberately loose.
    if (!std::isfinite(back) || back == 0.0) {
        // Only doubles within a 15-digit unit of the largest round up beyond the range, and only
        // subnormals down to zero.
        ASSERT_TRUE(
            back == number || std::abs(number) > 1.797693134862315e308 || std::abs(number) < 1e-300)
            << text;
        return;
    }
    // Showing a result, reading it back and showing it again must not drift by even one digit.
    ASSERT_EQ(numbers.formatNumber(back), text) << number;
    // unit is one in the 15th significant digit of back. For back = 2.5, floor(log10) is 0, so
    // unit is 1e-14.
    const double unit = std::pow(10.0, std::floor(std::log10(std::abs(back))) - 14);
    // The tolerance is half that unit, from rounding to 15 digits, plus a relative 2^-51 of the
    // number for rounding the text to a double. For 2.5 that is 5e-15 plus about 1.1e-15.
    ASSERT_LE(std::abs(back - number), unit / 2 + std::abs(number) * 0x1p-51) << text;
}

TEST(RoundTrip, EdgeDoublesReadBackAsShown)
{
    // The edges sit where formatting changes range or form: both zeros, the smallest subnormal and
    // normal, the largest double, 1e15 and 1e-5/1e-6 where plain turns to exponent, and two
    // numbers whose rounding carries into another digit.
    const double edges[] = {0.0, -0.0, std::numeric_limits<double>::denorm_min(),
        -std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::min(),
        std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(), 0.1 + 0.2,
        1.0 / 3.0, 1e15, 1e-5, 1e-6, 99999999999999.99, 0.000009999999999999999, inf, -inf};
    // Separators of one, two and more bytes, so that no step counts the separator as a single
    // character.
    for (const std::string separator : {".", "\u066B", "::"}) {
        const LocaleNumbers numbers(separator);
        for (double edge : edges)
            expectReadsBackAsShown(numbers, edge);
    }
}

TEST(RoundTrip, RandomDoublesReadBackAsShown)
{
    // A fixed seed keeps the draws the same on every run, so a failing double can be reproduced.
    std::mt19937_64 random(20261212);
    const LocaleNumbers comma(",");
    const LocaleNumbers arabic("\u066B");
    for (int i = 0; i < 5000; ++i) {
        // Random bit patterns cover every exponent; a second draw covers everyday magnitudes.
        const double fromBits = std::bit_cast<double>(random());
        const double everyday = std::uniform_real_distribution<double>(-1e6, 1e6)(random);
        for (double number : {fromBits, everyday}) {
            // Random bits can form a NaN, which has no digits to compare; its text is checked in
            // the format table.
            if (std::isnan(number))
                continue;
            expectReadsBackAsShown(comma, number);
            expectReadsBackAsShown(arabic, number);
        }
    }
}

// A typed number of at most 15 significant digits must come back exactly, not merely within half a
// unit. That includes 0.1, an exponent form and a leading minus.
TEST(RoundTrip, TypedNumbersOfFifteenDigitsComeBackExactly)
{
    const LocaleNumbers point(".");
    for (const char* typed : {"0.1", "0.3", "123456789012345", "0.000123456789012345",
             "99999999999999.9", "1.5E+300", "-2.31"})
        EXPECT_EQ(point.formatNumber(point.parseNumber(typed)), typed);
}

// An empty Value reads as 0 and writes as empty text. An integer writes without a separator. A
// text Value is parsed under the comma ("12," is 12) but given back unchanged. A double is
// formatted with the comma, so 2.5 is written "2,5".
TEST(ValueConversions, FollowTheKindOfTheValue)
{
    const LocaleNumbers numbers(",");
    EXPECT_EQ(numbers.toNumber(Value()), 0.0);
    EXPECT_EQ(numbers.toText(Value()), "");
    EXPECT_EQ(numbers.toNumber(Value::ofInteger(0)), 0.0);
    EXPECT_EQ(numbers.toText(Value::ofInteger(0)), "0");
    EXPECT_EQ(numbers.toText(Value::ofInteger(-32768)), "-32768");
    EXPECT_EQ(numbers.toNumber(Value::ofText("12,")), 12.0);
    EXPECT_EQ(numbers.toText(Value::ofText("6,")), "6,");
    EXPECT_EQ(numbers.toNumber(Value::ofDouble(2.5)), 2.5);
    EXPECT_EQ(numbers.toText(Value::ofDouble(2.5)), "2,5");
}

} // namespace
} // namespace oxilc
