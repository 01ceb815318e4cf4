// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

#include "engine/unsigned128.h"

namespace oxilc {

namespace {

// Provides unsigned 128-bit arithmetic as two 64-bit halves, with digit-wise schoolbook
// multiplication and long division on 32-bit pieces. operator*= reuses product() for the low half.
constexpr std::uint64_t lowHalf = 0xFFFF'FFFFu;

} // namespace

Unsigned128 Unsigned128::product(std::uint64_t left, std::uint64_t right)
{
    // Schoolbook multiplication in 32-bit digits: every partial product and every column sum
    // below fits in 64 bits.
    const std::uint64_t a0 = left & lowHalf;
    const std::uint64_t a1 = left >> 32;
    const std::uint64_t b0 = right & lowHalf;
    const std::uint64_t b1 = right >> 32;
    const std::uint64_t p00 = a0 * b0;
    const std::uint64_t p01 = a0 * b1;
    const std::uint64_t p10 = a1 * b0;
    const std::uint64_t p11 = a1 * b1;
    // Each of the three terms is below 2^32, so the column sum stays below 2^34. Its upper bits
    // carry into the high half.
    const std::uint64_t middle = (p00 >> 32) + (p01 & lowHalf) + (p10 & lowHalf);
    const std::uint64_t low = (middle << 32) | (p00 & lowHalf);
    const std::uint64_t high = p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32);
    return Unsigned128(high, low);
}

Unsigned128& Unsigned128::operator+=(Unsigned128 other)
{
    const std::uint64_t low = m_low + other.m_low;
    // Unsigned addition wraps, so a low sum smaller than either addend means a carry out of the
    // low half.
    m_high += other.m_high + (low < m_low ? 1 : 0);
    m_low = low;
    return *this;
}

Unsigned128& Unsigned128::operator-=(Unsigned128 other)
{
    // A borrow is needed exactly when the low half would wrap below zero.
    const std::uint64_t borrow = m_low < other.m_low ? 1 : 0;
    m_low -= other.m_low;
    m_high -= other.m_high + borrow;
    return *this;
}

Unsigned128& Unsigned128::operator*=(std::uint32_t factor)
{
    const Unsigned128 lowPart = product(m_low, factor);
    // The high half's product is taken modulo 2^64, which matches the modulo 2^128 rule. The carry
    // out of the low product is added to it.
    m_high = m_high * factor + lowPart.m_high;
    m_low = lowPart.m_low;
    return *this;
}

std::uint32_t Unsigned128::divideBy(std::uint32_t divisor)
{
    // Long division in 32-bit digits, from the top: remainder × 2^32 + digit fits in 64 bits.
    std::uint64_t digits[4] = {m_high >> 32, m_high & lowHalf, m_low >> 32, m_low & lowHalf};
    std::uint64_t remainder = 0;
    // The divisor fits in 32 bits, so each quotient digit is below 2^32, and the digits reassemble
    // into the two halves.
    for (std::uint64_t& digit : digits) {
        const std::uint64_t current = (remainder << 32) | digit;
        digit = current / divisor;
        remainder = current % divisor;
    }
    m_high = (digits[0] << 32) | digits[1];
    m_low = (digits[2] << 32) | digits[3];
    return static_cast<std::uint32_t>(remainder);
}

} // namespace oxilc
