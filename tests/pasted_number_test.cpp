// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

#include "engine/calculator_engine.h"
#include "engine/pasted_number.h"
#include "tests/press_key.h"
#include "tests/recording_host.h"
#include "tests/row_name.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace oxilc {
namespace {

// Failing rows are named by their intent.
using testing::PrintTo;

// The notations that the window passes, as QLocale gives them.
const PastedNumber::Notation enUS {".", ",", 3, 3};
// Fields are decimal separator, group separator, size of the group next to the point, and size of
// the groups further left.
const PastedNumber::Notation deDE {",", ".", 3, 3};
// French groups with a narrow no-break space. The rows below show that a no-break space and a
// plain space are taken as the same group.
const PastedNumber::Notation frFR {",", "\u202F", 3, 3};
// Primary 3 and secondary 2 give Indian grouping: 1,23,45,678 has three digits in the last group
// and two in each group before it.
const PastedNumber::Notation enIN {".", ",", 3, 2};
// Locales whose own digits are not 0 to 9: the window reads them with Latin separators.
const PastedNumber::Notation arEG {".", ",", 3, 3};
// The same separators as arEG. The row that uses it mixes direction marks and a minus sign with
// Persian-style digits.
const PastedNumber::Notation urIN {".", ",", 3, 3};
// Indian grouping again, for a script whose digits are four bytes each in UTF-8.
const PastedNumber::Notation ccpBD {".", ",", 3, 2};
// Latin separators for a script whose digits are four bytes each; its rows also use the script's
// own group sign.
const PastedNumber::Notation ffAdlmGN {".", ",", 3, 3};
// A multi-byte decimal separator and no grouping at all.
const PastedNumber::Notation arabicSeparator {"\u066B", "", 3, 3};

// A 5 after blanks, `length` bytes in all.
std::string paddedFive(std::size_t length)
{
    // length must be at least 1. Reading trims the blanks, so only the byte length decides whether
    // the 5 is taken.
    return std::string(length - 1, ' ') + "5";
}
// One text exactly longestText bytes long and one a byte longer, to show that the bound itself is
// still accepted.
const std::string fiveAtTheBound = paddedFive(PastedNumber::longestText);
const std::string fiveOverTheBound = paddedFive(PastedNumber::longestText + 1);

// A number as long as a paste can give, 324 places after the point: 15 digits that the double
// nearest 1.71742366313915E-310 holds ("-0.", 309 zeros, 171742366313915), in Adlam's four-byte
// digits.
std::string longestEntryInAdlam()
{
    // The first "0" is the integer digit, leaving 309 + 15 = 324 places after the point, as in
    // longestEntry below.
    const std::string digits = "0" + std::string(309, '0') + "171742366313915";
    std::string adlam = "-";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // Each digit becomes three shared lead bytes and a last byte of 0x90 plus the digit's
        // value. The 325 digits therefore take 1300 bytes, plus the minus sign and the point.
        adlam += "\xF0\x9E\xA5";
        adlam += static_cast<char>(0x90 + (digits[i] - '0'));
        // The point goes after the integer digit, and it is Latin because ffAdlmGN's decimal
        // separator is '.'.
        if (i == 0)
            adlam += '.';
    }
    return adlam;
}
const std::string longestEntryAdlam = longestEntryInAdlam();
// The same number in Latin digits: what reading the Adlam text must give.
const std::string longestEntry = "-0." + std::string(309, '0') + "171742366313915";
// A 1 in the 324th place is 1e-324, under half the smallest subnormal, so it calculates as 0 and
// must be refused.
const std::string belowTheSmallestDouble = "0." + std::string(323, '0') + "1";

// pasted is a C string, so the long texts above are kept as namespace-scope strings whose c_str
// stays valid for as long as the table. notation points at the globals above for the same reason.
struct PasteReading {
    const char* intent;
    const PastedNumber::Notation* notation;
    const char* pasted;
    std::optional<std::string> entry; // nothing: refused
};

class PastedNumberReading : public ::testing::TestWithParam<PasteReading> { };

TEST_P(PastedNumberReading, ReadsTheNumberAPersonSees)
{
    const PasteReading& row = GetParam();
    const std::optional<std::string> entry = PastedNumber::read(row.pasted, *row.notation);
    // The whole optional is compared, so a refusal differs from any accepted text. Accepted digits
    // must match as pasted, trailing zeros kept ("1234.50").
    EXPECT_EQ(entry, row.entry) << row.intent;
}

// Every accepted row gives Latin digits, no group signs and the locale's own decimal separator,
// with any exponent written out plainly. A text is refused when its groups are out of place, it
// mixes digit scripts, it is not UTF-8, or it would calculate as 0 or hold more digits than its
// double.
INSTANTIATE_TEST_SUITE_P(Table, PastedNumberReading,
    ::testing::Values(
        // The locale's own notation, groups where it puts them.
        PasteReading {"en_US groups and point", &enUS, "1,234.5", "1234.5"},
        PasteReading {"en_US one group is a thousand", &enUS, "1,234", "1234"},
        PasteReading {"en_US blanks around and a minus sign", &enUS, "\u00A0 -2,500 \n", "-2500"},
        PasteReading {"line breaks around", &enUS, "\r\n42\r\n", "42"},
        PasteReading {"digits stay as pasted", &enUS, "1,234.50", "1234.50"},
        PasteReading {"a lone fraction", &enUS, ".5", ".5"},
        PasteReading {"de_DE groups and comma", &deDE, "1.234,5", "1234,5"},
        PasteReading {"de_DE one group is a thousand", &deDE, "1.234", "1234"},
        PasteReading {"fr_FR narrow no-break space groups", &frFR, "1\u202F234,5", "1234,5"},
        PasteReading {"fr_FR no-break space groups", &frFR, "1\u00A0234,5", "1234,5"},
        PasteReading {"fr_FR plain space groups", &frFR, "12 345 678,5", "12345678,5"},
        PasteReading {
            "en_IN groups of two left of the thousands", &enIN, "1,23,45,678.9", "12345678.9"},
        PasteReading {"en_IN a lakh", &enIN, "1,00,000", "100000"},
        PasteReading {
            "a multi-byte separator of the locale", &arabicSeparator, "3\u066B14", "3\u066B14"},
        // The two common notations where the locale's own does not read the text.
        PasteReading {"en_US comma decimal", &enUS, "1,5", "1.5"},
        PasteReading {"en_US point groups and comma decimal", &enUS, "1.234,5", "1234.5"},
        PasteReading {"en_US point groups only", &enUS, "1.234.567", "1234567"},
        PasteReading {"de_DE an English fraction", &deDE, "3.14", "3,14"},
        PasteReading {"de_DE English groups", &deDE, "1,234.5", "1234,5"},
        PasteReading {"fr_FR point decimal comes first", &frFR, "3.14", "3,14"},
        PasteReading {"en_IN western groups of three", &enIN, "1,234,567", "1234567"},
        PasteReading {"a multi-byte locale takes a point", &arabicSeparator, "2.5", "2\u066B5"},
        // Exponent forms, written out.
        PasteReading {"a small result", &enUS, "2.5E-7", "0.00000025"},
        PasteReading {"a lower-case e", &enUS, "1e5", "100000"},
        PasteReading {"the program's own de_DE writing", &deDE, "-2,5E+3", "-2500"},
        PasteReading {"the largest that fits", &enUS, "9.99999999999999E+14", "999999999999999"},
        PasteReading {
            "the smallest a double holds", &enUS, "5E-324", "0." + std::string(323, '0') + "5"},
        PasteReading {"below 1E-308 the digits that a double holds", &enUS, "1.2347E-320",
            "0." + std::string(319, '0') + "12347"},
        PasteReading {"15 digits just above 1E-308", &enUS, "2.22507385850721E-308",
            "0." + std::string(307, '0') + "222507385850721"},
        // Spaces as groups in any locale, with either decimal sign.
        PasteReading {"SI style with a point", &deDE, "1 234 567.89", "1234567,89"},
        PasteReading {"SI style with a comma", &enUS, "1\u2009234,5", "1234.5"},
        PasteReading {"SI style whole", &enUS, "1 000 000", "1000000"},
        // Other scripts' digits, with their own separators.
        PasteReading {"Arabic-Indic digits", &arEG, "\u0663\u066B\u0661\u0664", "3.14"},
        PasteReading {
            "Arabic-Indic groups", &deDE, "\u0661\u066C\u0662\u0663\u0664\u066B\u0665", "1234,5"},
        PasteReading {"Latin digits with Arabic separators", &enUS, "1\u066C234\u066B5", "1234.5"},
        PasteReading {"Persian digits", &enUS, "\u06F2\u066B\u06F5", "2.5"},
        PasteReading {"Devanagari digits in Indian groups", &enIN,
            "\u0967,\u0968\u0969,\u096A\u096B\u096C", "123456"},
        PasteReading {
            "full-width digits", &deDE, "\uFF11\uFF0C\uFF12\uFF13\uFF14\uFF0E\uFF15", "1234,5"},
        PasteReading {"a typeset minus sign", &enUS, "\u22127", "-7"},
        PasteReading {"Urdu in India a minus sign between direction marks", &urIN,
            "\u200E-\u200E\u06F1\u066C\u06F2\u06F3\u06F4\u066B\u06F5", "-1234.5"},
        PasteReading {"Chakma digits in Indian groups", &ccpBD,
            "\U00011137\U00011138,\U00011139\U0001113A,\U0001113B\U0001113C\U0001113D", "1234567"},
        PasteReading {"Adlam digits with Adlam groups", &ffAdlmGN,
            "-\U0001E951\u2E41\U0001E952\U0001E953\U0001E954.\U0001E955", "-1234.5"},
        PasteReading {"Garay digits, new in Unicode 16", &enUS,
            "\U00010D41,\U00010D42\U00010D43\U00010D44.\U00010D45", "1234.5"},
        PasteReading {"Tolong Siki digits, new in Unicode 17", &enUS,
            "\U00011DE9\U00011DE8.\U00011DE0\U00011DE1", "98.01"},
        PasteReading {"Eastern Pwo Karen digits, whose run starts where Myanmar Pao's ends", &enUS,
            "\U000116DA\U000116E3", "09"},
        // Refused.
        PasteReading {"groups out of place", &enUS, "1,2,3", std::nullopt},
        PasteReading {"two points", &deDE, "1.2.3", std::nullopt},
        PasteReading {"letters after digits", &enUS, "12abc", std::nullopt},
        PasteReading {"an empty clipboard", &enUS, "", std::nullopt},
        PasteReading {"blanks only", &enUS, " \u00A0", std::nullopt},
        PasteReading {"a lone minus", &enUS, "-", std::nullopt},
        PasteReading {"a plus sign", &enUS, "+5", std::nullopt},
        PasteReading {"a blank that groups nothing", &enUS, "1 2", std::nullopt},
        PasteReading {"an exponent of 21 plain digits", &enUS, "1.5E+20", std::nullopt},
        PasteReading {"an exponent below any double", &enUS, "1E-330", std::nullopt},
        PasteReading {"a number that calculates as 0", &enUS, "1e-324", std::nullopt},
        PasteReading {
            "half the smallest double, which calculates as 0", &enUS, "2.47e-324", std::nullopt},
        PasteReading {"written out, a number that calculates as 0", &enUS,
            belowTheSmallestDouble.c_str(), std::nullopt},
        PasteReading {
            "more digits than the smallest double holds", &enUS, "4.9E-324", std::nullopt},
        PasteReading {"below 1E-308 more digits than a double holds", &enUS,
            "1.23456789012345e-320", std::nullopt},
        PasteReading {"a tab between digits parts two numbers", &enUS, "12\t345", std::nullopt},
        PasteReading {
            "a line break between digits parts two numbers", &enUS, "1\n234", std::nullopt},
        PasteReading {"a tab is no group where the locale groups with spaces", &frFR, "1\t234,5",
            std::nullopt},
        PasteReading {"a line separator between digits", &enUS, "1\u2028234", std::nullopt},
        PasteReading {"a huge exponent", &enUS, "1E99999999999999999999", std::nullopt},
        PasteReading {"an exponent without digits", &enUS, "1E+", std::nullopt},
        PasteReading {"digits of two scripts", &enUS, "1\u0662", std::nullopt},
        PasteReading {
            "digits of two scripts whose runs meet, Myanmar Pao 9 and Eastern Pwo Karen 0", &enUS,
            "\U000116D9\U000116DA", std::nullopt},
        PasteReading {"groups out of place in another script", &deDE, "\u0661\u066C\u0662\u0663",
            std::nullopt},
        PasteReading {"text that is not UTF-8", &enUS, "1\xFF", std::nullopt},
        // The bound on a text's length, far above the longest number.
        PasteReading {"the longest number written out in Adlam digits", &ffAdlmGN,
            longestEntryAdlam.c_str(), longestEntry},
        PasteReading {"a text as long as the bound", &enUS, fiveAtTheBound.c_str(), "5"},
        PasteReading {
            "a text one byte over the bound", &enUS, fiveOverTheBound.c_str(), std::nullopt}),
    [](const auto& info) { return testing::rowName(info.param.intent); });

// A paste read and taken, after 7 typed: what the readout shows, or the refusal.
struct PasteIntoEntry {
    const char* intent;
    const PastedNumber::Notation* notation;
    const char* pasted;
    // The readout after the paste. On a refusal it is still the 7 typed before, shown with the
    // locale's separator.
    const char* readout;
};

class PasteAfterSeven : public ::testing::TestWithParam<PasteIntoEntry> { };

TEST_P(PasteAfterSeven, ShowsTheNumberOrRefuses)
{
    const PasteIntoEntry& row = GetParam();
    testing::RecordingHost host;
    // The engine gets the notation's decimal separator, so the read entry and the engine agree on
    // it.
    CalculatorEngine engine(host, row.notation->decimalSeparator);
    engine.resetState();
    // A live entry that a refused paste must leave exactly as it is.
    engine.enterDigit("7");
    // Clears the events of the typed 7, so that only the paste's own events are compared.
    host.forget();
    const auto entry = PastedNumber::read(row.pasted, *row.notation);
    // A refused reading is passed on as an empty text, which the engine must refuse in turn.
    const bool taken = engine.pasteNumber(entry.value_or(""));
    EXPECT_EQ(engine.readoutText(), row.readout) << row.intent;
    // Exactly one event is expected: the new readout when the paste is taken, or one refusal. A
    // taken paste that does not redraw fails, and so does a refusal that also redraws.
    EXPECT_EQ(host.events,
        std::vector<std::string> {taken ? "readout " + std::string(row.readout) : "refused"})
        << row.intent;
}

// A taken whole number ends with the separator, as a typed entry does ("1,234" shows "1234."). A
// number with a fraction or a written-out exponent shows no trailing separator. Each refusal
// leaves "7." or "7,".
INSTANTIATE_TEST_SUITE_P(Table, PasteAfterSeven,
    ::testing::Values(PasteIntoEntry {"en_US groups", &enUS, "1,234.5", "1234.5"},
        PasteIntoEntry {"en_US comma decimal", &enUS, "1,5", "1.5"},
        PasteIntoEntry {"en_US point groups", &enUS, "1.234,5", "1234.5"},
        PasteIntoEntry {"en_US a thousand", &enUS, "1,234", "1234."},
        PasteIntoEntry {"en_US negative with blanks", &enUS, " -2,500 ", "-2500."},
        PasteIntoEntry {"en_US two point groups", &enUS, "1.234.567", "1234567."},
        PasteIntoEntry {"en_US groups out of place", &enUS, "1,2,3", "7."},
        PasteIntoEntry {"en_US 16 digits", &enUS, "1234567890123456", "7."},
        PasteIntoEntry {"de_DE English fraction", &deDE, "3.14", "3,14"},
        PasteIntoEntry {"de_DE a thousand", &deDE, "1.234", "1234,"},
        PasteIntoEntry {"de_DE English groups", &deDE, "1,234.5", "1234,5"},
        PasteIntoEntry {"de_DE two points", &deDE, "1.2.3", "7,"},
        PasteIntoEntry {"fr_FR plain space", &frFR, "1 234,5", "1234,5"},
        PasteIntoEntry {"fr_FR no-break space", &frFR, "1\u00A0234,5", "1234,5"},
        PasteIntoEntry {"fr_FR narrow no-break space", &frFR, "1\u202F234,5", "1234,5"},
        PasteIntoEntry {"fr_FR English fraction", &frFR, "3.14", "3,14"},
        PasteIntoEntry {"en_US exponent", &enUS, "2.5E-7", "0.00000025"},
        PasteIntoEntry {"en_US space groups", &enUS, "1 000 000", "1000000."},
        PasteIntoEntry {"en_US exponent too long", &enUS, "1.5E+20", "7."},
        PasteIntoEntry {"en_US two cells of a spreadsheet row", &enUS, "12\t345", "7."},
        PasteIntoEntry {"en_US a cell with its line break", &enUS, "\n42\n", "42."},
        PasteIntoEntry {"en_US a number that calculates as 0", &enUS, "1e-324", "7."},
        PasteIntoEntry {"ar_EG Arabic-Indic digits", &arEG, "\u0663\u066B\u0661\u0664", "3.14"},
        PasteIntoEntry {
            "en_US Garay digits, new in Unicode 16", &enUS, "\U00010D42.\U00010D45", "2.5"}),
    [](const auto& info) { return testing::rowName(info.param.intent); });

// Below 2.2E-308 a result shows only the digits that its double holds; copied and pasted back,
// that text is taken and calculates as the number it shows, whatever the number's magnitude.
TEST(PastedResult, BelowTheNormalRangeCalculatesAsShown)
{
    // A fixed seed keeps the draws the same on every run, so a failing subnormal can be
    // reproduced.
    std::mt19937_64 random(20261214);
    constexpr std::uint64_t fractionBits = 0x000F'FFFF'FFFF'FFFF; // a subnormal's, its exponent 0
    constexpr std::uint64_t signBit = 0x8000'0000'0000'0000;
    for (int i = 0; i < 3000; ++i) {
        // Fractions shifted right by 0 to 52 bits, so that every magnitude down to 5E-324 comes.
        const std::uint64_t fraction = (random() & fractionBits) >> (random() % 53);
        // With the exponent field 0 the double is a subnormal or zero, and a random sign is added.
        const double tiny = std::bit_cast<double>((random() & signBit) | fraction);
        // Zero is not below the normal range, so it lies outside what this test checks.
        if (tiny == 0.0)
            continue;
        testing::RecordingHost host;
        CalculatorEngine engine(host, ".");
        engine.resetState();
        // The text the engine would show for this double as a result: only the digits the double
        // holds.
        const std::string shown = engine.numbers().formatNumber(tiny);
        // Read with enUS, whose '.' matches the engine's separator.
        const std::optional<std::string> entry = PastedNumber::read(shown, enUS);
        ASSERT_TRUE(entry) << shown;
        ASSERT_TRUE(engine.pasteNumber(*entry)) << shown;
        // Multiplying by 1 makes the engine calculate with the pasted number. The readout then
        // shows the result's formatting of the parsed double, not the typed entry.
        testing::pressKeys(engine, "X 1 =");
        // Equal texts mean the pasted text parsed to a double that formats back to what was shown.
        ASSERT_EQ(engine.readoutText(), shown);
    }
}

} // namespace
} // namespace oxilc
