// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

#include "engine/pasted_number.h"

#include "engine/number_text.h"
#include "engine/short_decimal.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

namespace oxilc {

namespace {

// The characters beyond ASCII that the reading treats as more than themselves, by their
// Unicode names. Spaces (beside ASCII's, from tab to carriage return, and space itself):
constexpr char32_t noBreakSpace = U'\u00A0', oghamSpaceMark = U'\u1680';
constexpr char32_t enQuad = U'\u2000', hairSpace = U'\u200A'; // a run of spaces, first and last
constexpr char32_t lineSeparator = U'\u2028', paragraphSeparator = U'\u2029';
constexpr char32_t narrowNoBreakSpace = U'\u202F', mediumMathematicalSpace = U'\u205F',
                   ideographicSpace = U'\u3000';
// Direction marks:
constexpr char32_t leftToRightMark = U'\u200E', rightToLeftMark = U'\u200F',
                   arabicLetterMark = U'\u061C';
// Signs:
constexpr char32_t minusSign = U'\u2212';
constexpr char32_t arabicDecimalSeparator = U'\u066B', arabicThousandsSeparator = U'\u066C';
constexpr char32_t fullwidthFullStop = U'\uFF0E', fullwidthComma = U'\uFF0C',
                   fullwidthHyphenMinus = U'\uFF0D';
constexpr char32_t reversedComma = U'\u2E41'; // Adlam's group separator
// The zeros of the digits whose scripts have signs of their own:
constexpr char32_t arabicIndicDigitZero = U'\u0660', extendedArabicIndicDigitZero = U'\u06F0',
                   fullwidthDigitZero = U'\uFF10', adlamDigitZero = U'\U0001E950';

// The leading digit of a double's smallest value, 4.9E-324, stands this far right of the point.
constexpr long long smallestPosition = -323;

// What a script writes for ".", "," and "-" with its own digits.
struct ScriptSigns {
    char32_t zero;
    char32_t point;
    char32_t comma;
    char32_t minus;
};
constexpr std::array<ScriptSigns, 4> scriptSigns = {{
    {arabicIndicDigitZero, arabicDecimalSeparator, arabicThousandsSeparator, U'-'},
    {extendedArabicIndicDigitZero, arabicDecimalSeparator, arabicThousandsSeparator, U'-'},
    {fullwidthDigitZero, fullwidthFullStop, fullwidthComma, fullwidthHyphenMinus},
    {adlamDigitZero, U'.', reversedComma, U'-'},
}};

// ".", "," or "-" where `c` is one of them as the script of the digits whose zero is `zero`
// writes it; 0 otherwise.
char asciiSign(char32_t zero, char32_t c)
{
    for (const ScriptSigns& script : scriptSigns) {
        if (script.zero != zero)
            continue;
        if (c == script.point)
            return '.';
        if (c == script.comma)
            return ',';
        if (c == script.minus)
            return '-';
    }
    return 0;
}

bool isSpace(char32_t c)
{
    return c == U' ' || (c >= U'\t' && c <= U'\r') || c == noBreakSpace || c == oghamSpaceMark
        || (c >= enQuad && c <= hairSpace) || c == lineSeparator || c == paragraphSeparator
        || c == narrowNoBreakSpace || c == mediumMathematicalSpace || c == ideographicSpace;
}

// A tab or a line break parts two numbers (two cells of a spreadsheet, two lines) and never
// groups digits, though it is trimmed around a number as any space is.
bool isBreak(char32_t c)
{
    return (c >= U'\t' && c <= U'\r') || c == lineSeparator || c == paragraphSeparator;
}

// The marks that text copied from right-to-left pages carries, and that Persian-script locales
// put around a minus sign.
bool isDirectionMark(char32_t c)
{
    return c == leftToRightMark || c == rightToLeftMark || c == arabicLetterMark;
}

// One character of a text: its code point and its bytes there.
struct Character {
    char32_t code;
    std::string_view bytes;
};

// Decodes UTF-8 strictly: overlong forms, surrogates and cut sequences give nothing.
std::optional<std::vector<Character>> decode(std::string_view bytes)
{
    std::vector<Character> text;
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        std::size_t length = 0;
        char32_t c = 0;
        if (lead < 0x80) {
            length = 1;
            c = lead;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            c = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            c = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            c = lead & 0x07;
        } else {
            return std::nullopt;
        }
        if (i + length > bytes.size())
            return std::nullopt;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            c = (c << 6) | (next & 0x3F);
        }
        const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (c < smallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return std::nullopt;
        text.push_back({c, bytes.substr(i, length)});
        i += length;
    }
    return text;
}

// Rule 3's number written out plainly; nothing where that holds more than 15 significant
// digits or digits ahead of the point, or starts below a double's smallest (so that no exponent
// writes out a text of more than 340 characters).
std::optional<NumberText> writtenOut(const NumberText& number)
{
    NumberText plain;
    plain.negative = number.negative;
    const auto length = static_cast<long long>(number.significantDigits());
    if (length == 0) {
        plain.whole = "0";
        return plain;
    }
    // How many digits stand left of the point when written out; zeros after it where below 1.
    const long long position = number.magnitude() + 1;
    if (std::max(position, length) > ShortDecimal::maxDigits || position < smallestPosition)
        return std::nullopt;
    std::string digits = number.whole + number.fraction;
    digits.erase(0, digits.size() - static_cast<std::size_t>(length));
    if (position <= 0) {
        plain.whole = "0";
        plain.point = true;
        plain.fraction = std::string(static_cast<std::size_t>(-position), '0') + digits;
    } else if (position >= length) {
        plain.whole = digits + std::string(static_cast<std::size_t>(position - length), '0');
    } else {
        plain.whole = digits.substr(0, static_cast<std::size_t>(position));
        plain.point = true;
        plain.fraction = digits.substr(static_cast<std::size_t>(position));
    }
    return plain;
}

} // namespace

std::optional<std::string> PastedNumber::read(std::string_view bytes, const Notation& notation)
{
    if (bytes.size() > longestText)
        return std::nullopt;
    std::optional<std::vector<Character>> decoded = decode(bytes);
    const std::optional<std::vector<Character>> localeDecimal = decode(notation.decimalSeparator);
    const std::optional<std::vector<Character>> localeGroup = decode(notation.groupSeparator);
    if (!decoded || !localeDecimal || !localeGroup || localeDecimal->empty())
        return std::nullopt;
    std::vector<Character>& text = *decoded;

    const auto trimmed
        = [](const Character& c) { return isSpace(c.code) || isDirectionMark(c.code); };
    text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), trimmed));
    while (!text.empty() && trimmed(text.back()))
        text.pop_back();

    // Every digit of one script.
    char32_t zero = 0;
    for (const Character& c : text) {
        const char32_t digitZero = NumberText::digitZero(c.code);
        if (digitZero == 0)
            continue;
        if (zero != 0 && digitZero != zero)
            return std::nullopt;
        zero = digitZero;
    }

    // Latin digits with the Arabic separators, as an Arabic locale writes them when it keeps
    // to 0 to 9, read as Arabic; the two signs mean nothing else.
    const bool arabicSigns = std::any_of(text.begin(), text.end(), [](const Character& c) {
        return c.code == arabicDecimalSeparator || c.code == arabicThousandsSeparator;
    });
    const bool arabicLocale
        = localeDecimal->size() == 1 && localeDecimal->front().code == arabicDecimalSeparator;
    if (zero == 0 || (zero == U'0' && arabicSigns && !arabicLocale))
        zero = arabicSigns ? arabicIndicDigitZero : U'0';

    // The text with its digits as 0 to 9, its script's signs and the minus sign as ASCII's and
    // every kind of space but a tab or a line break as " "; direction marks between a leading minus
    // sign and the digits are dropped. The rest stays as pasted, the locale's separators among it.
    std::string plain;
    for (const Character& c : text) {
        if (const char32_t digitZero = NumberText::digitZero(c.code); digitZero != 0)
            plain += static_cast<char>(U'0' + (c.code - digitZero));
        else if (c.code == minusSign)
            plain += '-';
        else if (isSpace(c.code) && !isBreak(c.code))
            plain += ' ';
        else if (const char sign = asciiSign(zero, c.code); sign != 0)
            plain += sign;
        else if (!(isDirectionMark(c.code) && plain == "-"))
            plain += c.bytes;
    }

    struct Reading {
        std::string_view decimal;
        NumberText::Grouping grouping;
    };
    const std::string_view decimal = notation.decimalSeparator;
    std::vector<Reading> readings; // rules 1, 2 and 4, in order
    std::vector<std::string_view> exponentDecimals; // rule 3
    if (zero == U'0') {
        const bool spaceGroups = localeGroup->size() == 1 && isSpace(localeGroup->front().code);
        const std::string_view group
            = spaceGroups ? " " : std::string_view(notation.groupSeparator);
        readings = {{decimal, {group, notation.primaryGroup, notation.secondaryGroup}},
            {".", {","}}, {",", {"."}}, {".", {" "}}, {",", {" "}}, {decimal, {" "}}};
        exponentDecimals = {decimal, ".", ","};
    } else {
        // Another script's digits come with that script's separators, never the locale's: groups
        // of three, of the locale's sizes (as Hindi's १,२३,४५,६७८) or of spaces.
        readings = {{".", {","}}, {".", {",", notation.primaryGroup, notation.secondaryGroup}},
            {".", {" "}}};
    }

    // The first reading of the whole text is the number a person sees; one that calculates as
    // another is refused, as a number of more digits than a double holds is.
    for (const Reading& reading : readings) {
        if (const auto number = NumberText::read(plain, reading.decimal, reading.grouping)) {
            if (!number->showsAsWritten())
                return std::nullopt;
            return number->text(notation.decimalSeparator);
        }
    }
    for (const std::string_view exponentDecimal : exponentDecimals) {
        const std::optional<NumberText> number
            = NumberText::readWithExponent(plain, exponentDecimal);
        if (number && number->exponentMarked) {
            const std::optional<NumberText> written = writtenOut(*number);
            if (!written || !written->showsAsWritten())
                return std::nullopt;
            return written->text(notation.decimalSeparator);
        }
    }
    return std::nullopt;
}

} // namespace oxilc
