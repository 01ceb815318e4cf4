// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

#include "engine/pasted_number.h"

#include "engine/short_decimal.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

namespace oxilc {

namespace {

using Text = std::u32string;
using TextView = std::u32string_view;

constexpr char32_t minusSign = U'\u2212';
// The leading digit of a double's smallest value, 4.9E-324, stands this far right of the point.
constexpr long smallestPosition = -323;
// Exponents are clamped here while reading: far beyond any plain form that is taken.
constexpr long exponentClamp = 100'000;

// The zero of every script whose ten digits stand in one run of code points.
constexpr std::array<char32_t, 37> scriptZeros = {U'0', 0x0660, 0x06F0, 0x07C0, 0x0966, 0x09E6,
    0x0A66, 0x0AE6, 0x0B66, 0x0BE6, 0x0C66, 0x0CE6, 0x0D66, 0x0DE6, 0x0E50, 0x0ED0, 0x0F20, 0x1040,
    0x1090, 0x17E0, 0x1810, 0x1946, 0x19D0, 0x1A80, 0x1A90, 0x1B50, 0x1BB0, 0x1C40, 0x1C50, 0xA620,
    0xA8D0, 0xA900, 0xA9D0, 0xA9F0, 0xAA50, 0xABF0, 0xFF10};

// The zero of the script that `c` is a digit of, or 0.
char32_t zeroOf(char32_t c)
{
    for (const char32_t zero : scriptZeros)
        if (c >= zero && c <= zero + 9)
            return zero;
    return 0;
}

bool isSpace(char32_t c)
{
    return c == U' ' || (c >= U'\t' && c <= U'\r') || c == 0x00A0 || c == 0x1680
        || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F
        || c == 0x3000;
}

// Blanks, and the direction marks that text copied from right-to-left pages carries.
bool isTrimmed(char32_t c)
{
    return isSpace(c) || c == 0x200E || c == 0x200F || c == 0x061C;
}

bool isAsciiDigit(char32_t c)
{
    return c >= U'0' && c <= U'9';
}

// Decodes UTF-8 strictly: overlong forms, surrogates and cut sequences give nothing.
std::optional<Text> decode(std::string_view bytes)
{
    Text text;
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
        text += c;
        i += length;
    }
    return text;
}

// A number as read: its sign, the digits ahead of the decimal sign and those after it.
struct Plain {
    bool negative = false;
    std::string whole;
    bool point = false;
    std::string fraction;
};

// The group separators a reading accepts: one text, or every kind of space.
struct Groups {
    Text separator; // empty: no grouping
    bool spaces = false;

    // The length of the group separator at the start of `text`, or 0.
    std::size_t at(TextView text) const
    {
        if (spaces)
            return !text.empty() && isSpace(text.front()) ? 1 : 0;
        return !separator.empty() && text.starts_with(separator) ? separator.size() : 0;
    }
};

// Rules 1, 2 and 4: an optional "-", digits grouped in place or not at all, then optionally
// the decimal sign and digits, and nothing else.
std::optional<Plain> readGrouped(
    TextView text, TextView decimal, const Groups& groups, int primary, int secondary)
{
    Plain plain;
    std::size_t i = 0;
    if (!text.empty() && text.front() == U'-') {
        plain.negative = true;
        ++i;
    }
    std::vector<std::size_t> runs {0};
    while (i < text.size()) {
        if (isAsciiDigit(text[i])) {
            plain.whole += static_cast<char>(text[i]);
            ++runs.back();
            ++i;
        } else if (const std::size_t length = groups.at(text.substr(i)); length > 0) {
            runs.push_back(0);
            i += length;
        } else {
            break;
        }
    }
    if (runs.size() > 1) {
        // The leftmost group holds 1 up to a full group; every other is full.
        const auto first = static_cast<std::size_t>(secondary);
        if (runs.front() < 1 || runs.front() > first
            || runs.back() != static_cast<std::size_t>(primary))
            return std::nullopt;
        for (std::size_t k = 1; k + 1 < runs.size(); ++k)
            if (runs[k] != static_cast<std::size_t>(secondary))
                return std::nullopt;
    }
    if (!decimal.empty() && text.substr(i).starts_with(decimal)) {
        plain.point = true;
        i += decimal.size();
        for (; i < text.size() && isAsciiDigit(text[i]); ++i)
            plain.fraction += static_cast<char>(text[i]);
    }
    if (i != text.size() || plain.whole.size() + plain.fraction.size() == 0)
        return std::nullopt;
    return plain;
}

// Rule 3: an optional "-", digits, optionally a decimal sign of `decimals` and digits, "E" or
// "e", an optional sign and digits; written out plainly.
std::optional<Plain> readExponent(TextView text, const std::vector<Text>& decimals)
{
    const std::size_t mark = text.find_first_of(U"Ee");
    if (mark == TextView::npos)
        return std::nullopt;
    std::optional<Plain> mantissa;
    for (const Text& decimal : decimals) {
        mantissa = readGrouped(text.substr(0, mark), decimal, Groups {}, 3, 3);
        if (mantissa)
            break;
    }
    if (!mantissa)
        return std::nullopt;
    TextView exponentText = text.substr(mark + 1);
    bool negativeExponent = false;
    if (!exponentText.empty() && (exponentText.front() == U'+' || exponentText.front() == U'-')) {
        negativeExponent = exponentText.front() == U'-';
        exponentText.remove_prefix(1);
    }
    if (exponentText.empty())
        return std::nullopt;
    long exponent = 0;
    for (const char32_t c : exponentText) {
        if (!isAsciiDigit(c))
            return std::nullopt;
        exponent = std::min(exponent * 10 + static_cast<long>(c - U'0'), exponentClamp);
    }
    exponent = negativeExponent ? -exponent : exponent;

    // The significant digits, and how many of them stand left of the point when written out.
    std::string digits = mantissa->whole + mantissa->fraction;
    const std::size_t zeros = std::min(digits.find_first_not_of('0'), digits.size());
    digits.erase(0, zeros);
    Plain plain;
    plain.negative = mantissa->negative;
    if (digits.empty()) {
        plain.whole = "0";
        return plain;
    }
    const long position
        = static_cast<long>(mantissa->whole.size()) - static_cast<long>(zeros) + exponent;
    const auto length = static_cast<long>(digits.size());
    if (std::max(position, length) > static_cast<long>(ShortDecimal::maxDigits)
        || position < smallestPosition)
        return std::nullopt;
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

// Text written as `from` with its script's separators put as `to`.
Text replaced(Text text, char32_t from, char32_t to)
{
    std::replace(text.begin(), text.end(), from, to);
    return text;
}

} // namespace

std::optional<std::string> PastedNumber::read(std::string_view bytes, const Notation& notation)
{
    std::optional<Text> decoded = decode(bytes);
    const std::optional<Text> decimalDecoded = decode(notation.decimalSeparator);
    const std::optional<Text> groupDecoded = decode(notation.groupSeparator);
    if (!decoded || !decimalDecoded || !groupDecoded || decimalDecoded->empty())
        return std::nullopt;
    const Text& localeDecimal = *decimalDecoded;
    Text text = std::move(*decoded);

    const auto kept = std::find_if_not(text.begin(), text.end(), isTrimmed);
    text.erase(text.begin(), kept);
    while (!text.empty() && isTrimmed(text.back()))
        text.pop_back();
    text = replaced(std::move(text), minusSign, U'-');

    // Every digit of one script, read as 0 to 9.
    char32_t zero = 0;
    for (char32_t& c : text) {
        const char32_t digitZero = zeroOf(c);
        if (digitZero == 0)
            continue;
        if (zero != 0 && digitZero != zero)
            return std::nullopt;
        zero = digitZero;
        c = U'0' + (c - digitZero);
    }

    // Latin digits with the Arabic separators, as an Arabic locale writes them when it keeps
    // to 0 to 9, read as Arabic; the two signs mean nothing else.
    const bool arabicSigns = std::any_of(
        text.begin(), text.end(), [](char32_t c) { return c == 0x066B || c == 0x066C; });
    if (zero == 0 || (zero == U'0' && arabicSigns && localeDecimal != U"\u066B"))
        zero = arabicSigns ? 0x0660 : U'0';

    struct Reading {
        Text decimal;
        Groups groups;
        bool localeSizes; // the locale's own group sizes, not groups of three
    };
    const Groups spaces {Text(), true};
    std::vector<Reading> readings; // rules 1, 2 and 4, in order
    std::vector<Text> exponentDecimals;
    if (zero == U'0') {
        const bool spaceGroups = groupDecoded->size() == 1 && isSpace(groupDecoded->front());
        readings.push_back({localeDecimal, spaceGroups ? spaces : Groups {*groupDecoded}, true});
        readings.push_back({U".", Groups {U","}, false});
        readings.push_back({U",", Groups {U"."}, false});
        for (const Text& decimal : {Text(U"."), Text(U","), localeDecimal})
            readings.push_back({decimal, spaces, false});
        exponentDecimals = {localeDecimal, U".", U","};
    } else {
        // Another script's digits come with that script's separators, never the locale's.
        if (zero == 0x0660 || zero == 0x06F0) {
            text = replaced(replaced(std::move(text), 0x066B, U'.'), 0x066C, U',');
        } else if (zero == 0xFF10) {
            text = replaced(replaced(std::move(text), 0xFF0E, U'.'), 0xFF0C, U',');
            text = replaced(std::move(text), 0xFF0D, U'-');
        }
        readings.push_back({U".", Groups {U","}, false});
        readings.push_back({U".", Groups {U","}, true}); // as Hindi's १,२३,४५,६७८
        readings.push_back({U".", spaces, false});
    }

    std::optional<Plain> plain;
    for (const Reading& reading : readings) {
        plain = readGrouped(text, reading.decimal, reading.groups,
            reading.localeSizes ? notation.primaryGroup : 3,
            reading.localeSizes ? notation.secondaryGroup : 3);
        if (plain)
            break;
    }
    if (!plain && !exponentDecimals.empty())
        plain = readExponent(text, exponentDecimals);
    if (!plain)
        return std::nullopt;

    std::string entry = plain->negative ? "-" : "";
    entry += plain->whole;
    if (plain->point) {
        entry += notation.decimalSeparator;
        entry += plain->fraction;
    }
    return entry;
}

} // namespace oxilc
