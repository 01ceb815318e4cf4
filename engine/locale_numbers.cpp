// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

#include "engine/locale_numbers.h"

#include "engine/number_text.h"
#include "engine/short_decimal.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

namespace oxilc {

// The separator is moved in only when it is nonempty; every text this object writes or reads uses
// m_separator whole.
LocaleNumbers::LocaleNumbers(std::string decimalSeparator) :
    m_separator(decimalSeparator.empty() ? std::string(".") : std::move(decimalSeparator))
{
}

// Each '.' of the pattern becomes the whole separator: under "::" the pattern "-0." gives «-0::».
std::string LocaleNumbers::formatZero(std::string_view pattern) const
{
    std::string text;
    for (char c : pattern) {
        if (c == '.')
            text += m_separator;
        else
            text += c;
    }
    return text;
}

double LocaleNumbers::toNumber(const Value& value) const
{
    switch (value.kind()) {
    case Value::Kind::Empty:
        return 0.0;
    case Value::Kind::Integer:
        return value.asInteger();
    case Value::Kind::Text:
        return parseNumber(value.asText());
    case Value::Kind::Double:
        return value.asDouble();
    }
    // Reached only for a kind that the switch does not list.
    return 0.0;
}

std::string LocaleNumbers::toText(const Value& value) const
{
    switch (value.kind()) {
    case Value::Kind::Empty:
        return {};
    case Value::Kind::Integer:
        // Integers are written with std::to_string, so they carry no separator whatever the
        // locale.
        return std::to_string(value.asInteger());
    case Value::Kind::Text:
        return value.asText();
    case Value::Kind::Double:
        return formatNumber(value.asDouble());
    }
    return {};
}

std::size_t LocaleNumbers::significantDigits(std::string_view text) const
{
    const std::optional<NumberText> number = NumberText::readWithExponent(text, m_separator);
    return number ? number->significantDigits() : 0;
}

double LocaleNumbers::parseNumber(std::string_view text) const
{
    // The special names match exactly as formatNumber writes them; any other spelling such as
    // "inf" has no digits, fails NumberText and reads as 0.
    if (text == "Infinity")
        return std::numeric_limits<double>::infinity();
    if (text == "-Infinity")
        return -std::numeric_limits<double>::infinity();
    if (text == "NaN")
        return std::numeric_limits<double>::quiet_NaN();
    const std::optional<NumberText> number = NumberText::readWithExponent(text, m_separator);
    return number ? number->value() : 0.0;
}

std::string LocaleNumbers::formatNumber(double number) const
{
    if (std::isnan(number))
        return "NaN";
    if (std::isinf(number))
        return number < 0 ? "-Infinity" : "Infinity";
    // Both +0 and -0 compare equal to 0.0, so neither shows a sign.
    if (number == 0.0)
        return "0";

    const ShortDecimal decimal = ShortDecimal::shown(number);
    // The sign travels in the coefficient; only its magnitude goes into `digits`.
    const bool negative = decimal.coefficient() < 0;
    const std::string digits
        = std::to_string(negative ? -decimal.coefficient() : decimal.coefficient());
    // The decimal exponent of the leading digit, after rounding: 999999999999999.9 is 1E+15.
    const int exponent = decimal.exponent() + static_cast<int>(digits.size()) - 1;

    std::string text = negative ? "-" : "";
    if (exponent >= -5 && exponent <= 14) {
        if (exponent < 0) {
            text += '0';
            text += m_separator;
            // For 0.00025 the digits are "25" and the exponent -4, so three zeros follow the
            // separator: «0.00025».
            text.append(static_cast<std::size_t>(-exponent - 1), '0');
            text += digits;
        } else {
            const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
            // The shown digits end at or before the units place: for 1500 the digits "15" with
            // exponent 3 fill four places, padded by two zeros.
            if (digits.size() <= integerDigits) {
                text += digits;
                text.append(integerDigits - digits.size(), '0');
            } else {
                // Otherwise the digits straddle the separator: 2.5 gives "2", the separator, then
                // "5".
                text += digits.substr(0, integerDigits);
                text += m_separator;
                text += digits.substr(integerDigits);
            }
        }
        return text;
    }
    // Scientific form keeps one leading digit; a lone digit such as 1E+15 gets no separator.
    text += digits.front();
    if (digits.size() > 1) {
        text += m_separator;
        text += digits.substr(1);
    }
    text += exponent < 0 ? "E-" : "E+";
    text += std::to_string(std::abs(exponent));
    return text;
}

} // namespace oxilc
