// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

#include "engine/locale_numbers.h"

#include "engine/short_decimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace oxilc {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Decimal exponents are clamped here while parsing: far beyond any double, small enough to add.
constexpr long exponentClamp = 1'000'000;

} // namespace

LocaleNumbers::LocaleNumbers(std::string decimalSeparator) :
    m_separator(decimalSeparator.empty() ? std::string(".") : std::move(decimalSeparator))
{
}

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
    return 0.0;
}

std::string LocaleNumbers::toText(const Value& value) const
{
    switch (value.kind()) {
    case Value::Kind::Empty:
        return {};
    case Value::Kind::Integer:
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
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.substr(i).starts_with(m_separator)) {
            i += m_separator.size() - 1;
            continue;
        }
        if (text[i] == 'E' || text[i] == 'e')
            break;
        if (isDigit(text[i]) && (count > 0 || text[i] != '0'))
            ++count;
    }
    return count;
}

double LocaleNumbers::parseNumber(std::string_view text) const
{
    if (text == "Infinity")
        return std::numeric_limits<double>::infinity();
    if (text == "-Infinity")
        return -std::numeric_limits<double>::infinity();
    if (text == "NaN")
        return std::numeric_limits<double>::quiet_NaN();

    // Rewrite the text with an ASCII point so that std::from_chars, which ignores every locale,
    // can read it; on the way note where the first significant digit stands.
    std::string ascii;
    ascii.reserve(text.size());
    std::size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) {
        ascii += '-';
        ++i;
    }
    long integerDigits = 0;
    long leadingZeros = 0; // zeros ahead of the first nonzero digit, counted over both parts
    bool seenNonzero = false;
    for (; i < text.size() && isDigit(text[i]); ++i, ++integerDigits) {
        seenNonzero = seenNonzero || text[i] != '0';
        leadingZeros += seenNonzero ? 0 : 1;
        ascii += text[i];
    }
    long fractionDigits = 0;
    if (text.substr(i).starts_with(m_separator)) {
        ascii += '.';
        i += m_separator.size();
        for (; i < text.size() && isDigit(text[i]); ++i, ++fractionDigits) {
            seenNonzero = seenNonzero || text[i] != '0';
            leadingZeros += seenNonzero ? 0 : 1;
            ascii += text[i];
        }
    }
    if (integerDigits + fractionDigits == 0)
        return 0.0;
    long exponent = 0;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ascii += 'e';
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            ascii += text[i];
            ++i;
        }
        const std::size_t exponentStart = i;
        for (; i < text.size() && isDigit(text[i]); ++i) {
            exponent = std::min(exponent * 10 + (text[i] - '0'), exponentClamp);
            ascii += text[i];
        }
        if (i == exponentStart)
            return 0.0;
        exponent = negativeExponent ? -exponent : exponent;
    }
    if (i != text.size())
        return 0.0;

    double number = 0.0;
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), number);
    if (error == std::errc() && end == ascii.data() + ascii.size())
        return number;
    if (error != std::errc::result_out_of_range || !seenNonzero)
        return 0.0;
    // Out of range: the decimal exponent of the first significant digit tells overflow from
    // underflow, and each rounds the IEEE way, to infinity or to zero, keeping the sign.
    const long magnitude = integerDigits - leadingZeros - 1 + exponent;
    const double limit = magnitude >= 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -limit : limit;
}

std::string LocaleNumbers::formatNumber(double number) const
{
    if (std::isnan(number))
        return "NaN";
    if (std::isinf(number))
        return number < 0 ? "-Infinity" : "Infinity";
    if (number == 0.0)
        return "0";

    const ShortDecimal decimal = ShortDecimal::rounded(number);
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
            text.append(static_cast<std::size_t>(-exponent - 1), '0');
            text += digits;
        } else {
            const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
            if (digits.size() <= integerDigits) {
                text += digits;
                text.append(integerDigits - digits.size(), '0');
            } else {
                text += digits.substr(0, integerDigits);
                text += m_separator;
                text += digits.substr(integerDigits);
            }
        }
        return text;
    }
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
