// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

#include "engine/short_decimal.h"

#include "engine/double_reader.h"

#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <string>
#include <system_error>

namespace oxilc {

namespace {

constexpr std::int64_t digitLimit = 1'000'000'000'000'000; // 10^15: the first 16-digit number

// Past this difference of exponents a sum of two nonzero short decimals spans more than 15
// digits, and the aligned coefficient would no longer fit in 128 bits.
constexpr int widestAlignment = 17;

} // namespace

ShortDecimal ShortDecimal::ofScientific(const char* first, const char* last)
{
    std::int64_t coefficient = 0;
    int places = 0; // digits after the point
    const char* c = first;
    const bool negative = *c == '-';
    if (negative)
        ++c;
    bool point = false;
    // The loop stops at the 'e' that the scientific form always writes. For "-1.25e-03", it gives
    // coefficient 125, places 2 and exponent -3 - 2 = -5, so -125 × 10^-5.
    for (; *c != 'e'; ++c) {
        if (*c == '.') {
            point = true;
        } else {
            coefficient = coefficient * 10 + (*c - '0');
            places += point ? 1 : 0;
        }
    }
    int exponent = 0;
    // std::from_chars does not accept a leading '+', so it is skipped here.
    std::from_chars(*(c + 1) == '+' ? c + 2 : c + 1, last, exponent);
    exponent -= places;
    // For "1.50000000000000e+02", the coefficient is 150000000000000 and the exponent is 2 - 14 =
    // -12. Dropping 13 zeros leaves 15 × 10^1.
    while (coefficient != 0 && coefficient % 10 == 0) {
        coefficient /= 10;
        ++exponent;
    }
    return ShortDecimal(negative ? -coefficient : coefficient, exponent);
}

ShortDecimal ShortDecimal::rounded(double finite)
{
    if (finite == 0.0)
        return ShortDecimal(0, 0);
    // "[-]d.ddddddddddddddde±XX": 15 significant digits, correctly rounded.
    char buffer[32];
    // A precision of maxDigits - 1 digits after the point gives 15 significant digits. The longest
    // such text, about 22 characters, fits the buffer.
    const auto end = std::to_chars(
        std::begin(buffer), std::end(buffer), finite, std::chars_format::scientific, maxDigits - 1)
                         .ptr;
    return ofScientific(buffer, end);
}

ShortDecimal ShortDecimal::shown(double finite)
{
    // Zero and every normal double are rounded. Only subnormals, which carry fewer digits, take
    // the shortest form.
    if (finite == 0.0 || std::abs(finite) >= std::numeric_limits<double>::min())
        return rounded(finite);
    // The shortest text that reads back as the double: at most 17 digits.
    char buffer[32];
    const auto end
        = std::to_chars(std::begin(buffer), std::end(buffer), finite, std::chars_format::scientific)
              .ptr;
    const ShortDecimal shortest = ofScientific(buffer, end);
    // The shortest form can have 16 or 17 digits. From 10^15 up it no longer fits a short decimal,
    // so rounding takes over.
    return shortest.magnitude() < static_cast<std::uint64_t>(digitLimit) ? shortest
                                                                         : rounded(finite);
}

std::optional<ShortDecimal> ShortDecimal::of(double number)
{
    if (!std::isfinite(number))
        return std::nullopt;
    const ShortDecimal decimal = shown(number);
    if (decimal.toDouble() != number)
        return std::nullopt;
    return decimal;
}

std::optional<double> ShortDecimal::toDouble() const
{
    // The rounding to the nearest double is left to DoubleReader on a text such as "3e-1". Any
    // error it reports gives nothing.
    const std::string text = std::to_string(m_coefficient) + 'e' + std::to_string(m_exponent);
    double number = 0.0;
    const auto [end, error] = DoubleReader::read(text.data(), text.data() + text.size(), number);
    if (error != std::errc())
        return std::nullopt;
    return number;
}

std::uint64_t ShortDecimal::magnitude() const
{
    return static_cast<std::uint64_t>(m_coefficient < 0 ? -m_coefficient : m_coefficient);
}

std::optional<ShortDecimal> ShortDecimal::fit(bool negative, Unsigned128 magnitude, int exponent)
{
    if (magnitude.isZero())
        return ShortDecimal(0, 0);
    // Divides by 10 while the remainder is 0. For example, 3000 × 10^-4 becomes 3 × 10^-1.
    for (;;) {
        Unsigned128 shorter = magnitude;
        if (shorter.divideBy(10) != 0)
            break;
        magnitude = shorter;
        ++exponent;
    }
    if (magnitude >= Unsigned128(digitLimit))
        return std::nullopt;
    const auto coefficient = static_cast<std::int64_t>(magnitude.low());
    return ShortDecimal(negative ? -coefficient : coefficient, exponent);
}

std::optional<ShortDecimal> ShortDecimal::add(ShortDecimal left, ShortDecimal right)
{
    // A zero operand returns the other one at once, so zero's exponent of 0 never counts toward
    // the alignment limit.
    if (left.m_coefficient == 0)
        return right;
    if (right.m_coefficient == 0)
        return left;
    const ShortDecimal& high = left.m_exponent >= right.m_exponent ? left : right;
    const ShortDecimal& low = left.m_exponent >= right.m_exponent ? right : left;
    // For 1.5 (15, -1) + 0.25 (25, -2), the alignment is 1 and the aligned value is 150. The sum
    // is 175 × 10^-2, which is 1.75.
    const int alignment = high.m_exponent - low.m_exponent;
    if (alignment > widestAlignment)
        return std::nullopt;
    Unsigned128 aligned(high.magnitude());
    for (int i = 0; i < alignment; ++i)
        aligned *= 10;
    const Unsigned128 lowMagnitude(low.magnitude());
    const bool highNegative = high.m_coefficient < 0;
    const bool lowNegative = low.m_coefficient < 0;
    if (highNegative == lowNegative)
        return fit(highNegative, aligned += lowMagnitude, low.m_exponent);
    // Opposite signs: the larger magnitude gives the sign of the difference.
    if (aligned >= lowMagnitude)
        return fit(highNegative, aligned -= lowMagnitude, low.m_exponent);
    // The low operand is larger, so the difference is taken the other way round to avoid wrapping.
    Unsigned128 difference = lowMagnitude;
    return fit(lowNegative, difference -= aligned, low.m_exponent);
}

std::optional<ShortDecimal> ShortDecimal::multiply(ShortDecimal left, ShortDecimal right)
{
    // Both magnitudes are below 10^15, so the product is below 10^30. fit then decides whether 15
    // digits hold it.
    return fit((left.m_coefficient < 0) != (right.m_coefficient < 0),
        Unsigned128::product(left.magnitude(), right.magnitude()),
        left.m_exponent + right.m_exponent);
}

std::optional<ShortDecimal> ShortDecimal::divide(ShortDecimal left, ShortDecimal right, double ieee)
{
    // A quotient that is a short decimal lies within half a unit of its 15th digit of the IEEE
    // quotient, so rounding that gives the only candidate; multiplying back proves it exact.
    if (left.m_coefficient == 0)
        return ShortDecimal(0, 0);
    if (right.m_coefficient == 0 || !std::isfinite(ieee) || ieee == 0.0)
        return std::nullopt;
    // For 1 / 4, the candidate is 25 × 10^-2, and 25 × 10^-2 × 4 fits to 1 × 10^0, which matches.
    // For 1 / 3, the candidate times 3 is 0.999999999999999, so the quotient is refused. Comparing
    // the fields works because fit leaves no trailing zeros on either side.
    const ShortDecimal candidate = rounded(ieee);
    const std::optional<ShortDecimal> back = multiply(candidate, right);
    if (!back || back->m_coefficient != left.m_coefficient || back->m_exponent != left.m_exponent)
        return std::nullopt;
    return candidate;
}

double ShortDecimal::calculate(Operation operation, double left, double right)
{
    double ieee = 0.0;
    switch (operation) {
    case Operation::Add:
        ieee = left + right;
        break;
    case Operation::Subtract:
        ieee = left - right;
        break;
    case Operation::Multiply:
        ieee = left * right;
        break;
    case Operation::Divide:
        ieee = left / right;
        break;
    }
    const std::optional<ShortDecimal> a = of(left);
    const std::optional<ShortDecimal> b = of(right);
    if (!a || !b)
        return ieee;
    std::optional<ShortDecimal> exact;
    switch (operation) {
    case Operation::Add:
        exact = add(*a, *b);
        break;
    case Operation::Subtract:
        // Negating a coefficient of at most 15 digits cannot overflow.
        exact = add(*a, ShortDecimal(-b->m_coefficient, b->m_exponent));
        break;
    case Operation::Multiply:
        exact = multiply(*a, *b);
        break;
    case Operation::Divide:
        exact = divide(*a, *b, ieee);
        break;
    }
    if (!exact)
        return ieee;
    return exact->toDouble().value_or(ieee);
}

} // namespace oxilc
