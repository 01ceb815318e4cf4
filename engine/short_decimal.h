// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

#pragma once

#include "engine/unsigned128.h"

#include <cstdint>
#include <optional>

namespace oxilc {

// A decimal of at most 15 significant digits, coefficient × 10^exponent, and the arithmetic that
// gives a person's answer: 0.1 + 0.2 is 0.3, not the double next to it.
//
// A double is a short decimal when it is the double that its own shown text reads back as: every
// number that an entry takes is one, and so is every shown result.
class ShortDecimal {
public:
    static constexpr int maxDigits = 15;

    enum class Operation { Add, Subtract, Multiply, Divide };

    // A finite double rounded to 15 significant digits, correctly from its exact binary value: a
    // double that lies exactly halfway keeps the even digit (100000000000002.5 gives
    // 100000000000002, 100000000000003.5 gives 100000000000004).
    static ShortDecimal rounded(double finite);
    // The decimal that a person is shown for a finite double: rounded(finite) from 2.2E-308, the
    // smallest normal double, on. Below that a double holds fewer digits, so it is the fewest that
    // read back as the same double (5E-324 for the smallest double, not 4.94065645841247E-324),
    // and rounded(finite) only where that takes more than 15.
    static ShortDecimal shown(double finite);
    // The short decimal that `number` is, its shown decimal where that reads back as `number`;
    // nothing for a double that is none (1/3, a sum that carries 17 digits, infinity, NaN). Zero
    // of either sign is the decimal 0.
    static std::optional<ShortDecimal> of(double number);

    // left (op) right: when both are short decimals and their exact answer is a decimal of at
    // most 15 significant digits, the double nearest to that answer; otherwise the IEEE result.
    // A division by zero gives the IEEE result; callers that must refuse it test first.
    static double calculate(Operation operation, double left, double right);

    // Signed, without trailing zeros; 0 for zero.
    std::int64_t coefficient() const { return m_coefficient; }
    int exponent() const { return m_exponent; }

    // The double nearest to the decimal, or nothing beyond a double's range (where IEEE
    // arithmetic has already given infinity or zero).
    std::optional<double> toDouble() const;

private:
    ShortDecimal(std::int64_t coefficient, int exponent) :
        m_coefficient(coefficient),
        m_exponent(exponent)
    {
    }

    // Reads std::to_chars' scientific form, "[-]d[.ddd]e±XX", of at most 18 digits.
    static ShortDecimal ofScientific(const char* first, const char* last);

    // Every sum, product and check below fits in 128 bits: 15 digits times 10^17 is 10^32.
    // Strips trailing zeros from ±magnitude × 10^exponent; nothing when more than 15 digits
    // remain. Zero is 0 whatever its sign.
    static std::optional<ShortDecimal> fit(bool negative, Unsigned128 magnitude, int exponent);
    static std::optional<ShortDecimal> add(ShortDecimal left, ShortDecimal right);
    static std::optional<ShortDecimal> multiply(ShortDecimal left, ShortDecimal right);
    static std::optional<ShortDecimal> divide(ShortDecimal left, ShortDecimal right, double ieee);

    // The coefficient's absolute value; never overflows, as a coefficient has at most 15 digits.
    std::uint64_t magnitude() const;

    std::int64_t m_coefficient;
    int m_exponent;
};

} // namespace oxilc
