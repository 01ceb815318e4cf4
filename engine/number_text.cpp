// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

#include "engine/number_text.h"

#include "engine/double_reader.h"
#include "engine/short_decimal.h"
#include "engine/unicode_digits.inc"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <system_error>

namespace oxilc {

namespace {

// The zero of every run of ten decimal digits that Unicode has, in code point order.
constexpr const auto& digitZeros = unicode_digits::zeros;
static_assert(std::is_sorted(std::begin(digitZeros), std::end(digitZeros)));

// Exponents are clamped at the text's length plus this, more than the 324 decimal places that a
// double reaches beyond 1 either way.
constexpr long long exponentMargin = 400;

// The decimal exponents of leading digits whose numbers are normal doubles whatever digits follow:
// from 1E-307 (the smallest normal double is 2.2E-308) to 9.99...E+307 (the largest is 1.8E+308).
constexpr long long lowestNormalMagnitude = -307, highestNormalMagnitude = 307;

std::optional<NumberText> readText(std::string_view text, std::string_view decimalSeparator,
    const NumberText::Grouping& grouping, bool exponentAllowed)
{
    NumberText number;
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') {
        number.negative = true;
        ++i;
    }
    // Reads the digits from i on into `digits`; gives how many there were.
    const auto readDigits = [&](std::string& digits) {
        const std::size_t start = i;
        while (i < text.size() && NumberText::isDigit(text[i]))
            ++i;
        digits.append(text.substr(start, i - start));
        return i - start;
    };
    // The digits ahead of the separator, with the lengths of their groups where there are any:
    // the leftmost, the one being read (the last, in the end), and whether all between are full.
    const auto primary = static_cast<std::size_t>(grouping.primary);
    const auto secondary = static_cast<std::size_t>(grouping.secondary);
    std::size_t groups = 1;
    std::size_t leftmost = 0;
    bool betweenFull = true;
    std::size_t run = readDigits(number.whole);
    while (!grouping.separator.empty() && text.substr(i).starts_with(grouping.separator)) {
        if (groups == 1)
            leftmost = run;
        else
            betweenFull = betweenFull && run == secondary;
        ++groups;
        i += grouping.separator.size();
        run = readDigits(number.whole);
    }
    if (groups > 1 && (leftmost < 1 || leftmost > secondary || run != primary || !betweenFull))
        return std::nullopt;
    if (!decimalSeparator.empty() && text.substr(i).starts_with(decimalSeparator)) {
        number.point = true;
        i += decimalSeparator.size();
        readDigits(number.fraction);
    }
    if (number.whole.empty() && number.fraction.empty())
        return std::nullopt;
    if (exponentAllowed && i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        number.exponentMarked = true;
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        const std::size_t digitsStart = i;
        const long long clamp = static_cast<long long>(text.size()) + exponentMargin;
        for (; i < text.size() && NumberText::isDigit(text[i]); ++i)
            number.exponent = std::min(number.exponent * 10 + (text[i] - '0'), clamp);
        if (i == digitsStart)
            return std::nullopt;
        number.exponent = negativeExponent ? -number.exponent : number.exponent;
    }
    if (i != text.size())
        return std::nullopt;
    return number;
}

} // namespace

std::optional<NumberText> NumberText::read(
    std::string_view text, std::string_view decimalSeparator, const Grouping& grouping)
{
    return readText(text, decimalSeparator, grouping, false);
}

std::optional<NumberText> NumberText::read(std::string_view text, std::string_view decimalSeparator)
{
    return readText(text, decimalSeparator, Grouping {}, false);
}

std::optional<NumberText> NumberText::readWithExponent(
    std::string_view text, std::string_view decimalSeparator)
{
    return readText(text, decimalSeparator, Grouping {}, true);
}

char32_t NumberText::digitZero(char32_t c)
{
    // The last zero at or below `c`, where `c` is within its run of ten.
    const auto after = std::upper_bound(std::begin(digitZeros), std::end(digitZeros), c);
    if (after == std::begin(digitZeros))
        return 0;
    const char32_t zero = *std::prev(after);
    return c - zero <= 9 ? zero : 0;
}

std::size_t NumberText::significantDigits() const
{
    if (const std::size_t first = whole.find_first_not_of('0'); first != std::string::npos)
        return whole.size() - first + fraction.size();
    const std::size_t first = fraction.find_first_not_of('0');
    return first == std::string::npos ? 0 : fraction.size() - first;
}

long long NumberText::magnitude() const
{
    const auto zeros = static_cast<long long>(whole.size() + fraction.size() - significantDigits());
    return static_cast<long long>(whole.size()) - zeros - 1 + exponent;
}

double NumberText::value() const
{
    // Written with an ASCII point for the reader, which ignores every locale.
    std::string ascii;
    if (negative)
        ascii += '-';
    ascii += whole;
    if (point) {
        ascii += '.';
        ascii += fraction;
    }
    if (exponentMarked) {
        ascii += 'e';
        ascii += std::to_string(exponent);
    }
    double number = 0.0;
    const auto [end, error] = DoubleReader::read(ascii.data(), ascii.data() + ascii.size(), number);
    if (error == std::errc() && end == ascii.data() + ascii.size())
        return number;
    if (error != std::errc::result_out_of_range || significantDigits() == 0)
        return 0.0;
    // Out of range: the decimal exponent of the first significant digit tells overflow from
    // underflow, and each rounds the IEEE way, to infinity or to zero, keeping the sign.
    const double limit = magnitude() >= 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -limit : limit;
}

bool NumberText::showsAsWritten() const
{
    const std::size_t length = significantDigits();
    const long long leading = magnitude();
    // There any decimal of 15 digits reads back from its double, as a normal double holds 15.95.
    if (length == 0
        || (length <= ShortDecimal::maxDigits && leading >= lowestNormalMagnitude
            && leading <= highestNormalMagnitude))
        return true;
    const double number = value();
    if (!std::isfinite(number) || number == 0.0)
        return false;
    const ShortDecimal shown = ShortDecimal::shown(number);
    const std::int64_t coefficient = shown.coefficient();
    const std::string shownDigits = std::to_string(coefficient < 0 ? -coefficient : coefficient);
    std::string digits = whole + fraction;
    digits.erase(0, digits.size() - length);
    digits.erase(digits.find_last_not_of('0') + 1);
    return digits == shownDigits
        && leading == shown.exponent() + static_cast<long long>(shownDigits.size()) - 1;
}

std::string NumberText::text(std::string_view decimalSeparator) const
{
    std::string written = negative ? "-" : "";
    written += whole;
    if (point) {
        written += decimalSeparator;
        written += fraction;
    }
    return written;
}

} // namespace oxilc
