// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

#pragma once

#include "engine/value.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace oxilc {

// Conversions between numbers and readout texts under one locale's decimal separator.
// The separator is used whole, however many characters or bytes it has ("." "," "٫" "::").
// Nothing here reads the C or C++ global locale, so the results never depend on setlocale().
class LocaleNumbers {
public:
    // An empty separator cannot mark a decimal point, so it falls back to ".".
    explicit LocaleNumbers(std::string decimalSeparator);

    const std::string& decimalSeparator() const { return m_separator; }

    // Zero under a template in which '.' stands for the separator and every other character is
    // literal: "0." gives «0.», "-0." gives «-0.» and "." the separator alone.
    std::string formatZero(std::string_view pattern) const;

    // Empty reads as 0, an integer or a double as its value, a text as parseNumber reads it.
    double toNumber(const Value& value) const;

    // Empty gives "", an integer its decimal digits, a text itself, a double formatNumber's text.
    std::string toText(const Value& value) const;

    // The digits of a number text (as parseNumber reads it) from its first nonzero digit on:
    // «0.000012» has 2, «100.» has 3, «1.50» has 3; the sign, the separator and an exponent's
    // digits do not count, and a text that is no number has none.
    std::size_t significantDigits(std::string_view text) const;

    // Reads a number text with an optional exponent as NumberText::readWithExponent does (an
    // optional "-", digits, an optional separator with digits, "E" or "e" with an optional sign
    // and digits), plus "Infinity", "-Infinity" and "NaN"; leading zeros and a trailing
    // separator are fine ("007." is 7). Magnitudes beyond a double give ±infinity or ±0 as IEEE
    // rounding would, and any text that is not a number (the lone "-" of a pending sign,
    // blanks, "") reads as 0.
    double parseNumber(std::string_view text) const;

    // Writes the number rounded to 15 significant digits, trailing zeros dropped, as a person
    // reads it (0.1 + 0.2 is «0.3»), and below 2.2E-308 only the digits that its double holds
    // there (ShortDecimal::shown: 5E-324, not 4.94065645841247E-324): plainly while the decimal
    // exponent of the rounded number is within -5..14 ("15", "2.5", "0.00001", "123456789012345"),
    // otherwise as "1.5E+20" or "2.5E-7". No grouping; -0 is "0"; non-finite values are "Infinity",
    // "-Infinity" and "NaN". parseNumber reads the text back as a short decimal, the same double
    // whenever the number was one.
    std::string formatNumber(double number) const;

private:
    std::string m_separator;
};

} // namespace oxilc
