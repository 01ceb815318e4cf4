// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

#pragma once

#include <compare>
#include <cstdint>

namespace oxilc {

// An unsigned 128-bit integer of two 64-bit halves, with just the arithmetic that exact decimal
// answers need: products of two 15-digit coefficients and sums aligned up to 10^32, all far below
// 2^128. Plain standard C++, so it means the same on 32-bit, 64-bit and big-endian targets.
class Unsigned128 {
public:
    constexpr Unsigned128() = default;
    constexpr explicit Unsigned128(std::uint64_t value) : m_low(value) { }

    // The full product of two 64-bit numbers; it never overflows.
    static Unsigned128 product(std::uint64_t left, std::uint64_t right);

    // Sum modulo 2^128: a carry out of the top half is lost.
    Unsigned128& operator+=(Unsigned128 other);
    // Difference modulo 2^128: a smaller minus a larger wraps around.
    Unsigned128& operator-=(Unsigned128 other);
    // Product with a small factor, modulo 2^128.
    Unsigned128& operator*=(std::uint32_t factor);
    // Divides by a nonzero small divisor, truncating, and returns the remainder.
    std::uint32_t divideBy(std::uint32_t divisor);

    // The lower 64 bits; the value itself when high() is 0.
    std::uint64_t low() const { return m_low; }
    std::uint64_t high() const { return m_high; }
    bool isZero() const { return m_low == 0 && m_high == 0; }

    friend bool operator==(Unsigned128, Unsigned128) = default;
    friend std::strong_ordering operator<=>(Unsigned128 left, Unsigned128 right)
    {
        if (left.m_high != right.m_high)
            return left.m_high <=> right.m_high;
        return left.m_low <=> right.m_low;
    }

private:
    constexpr Unsigned128(std::uint64_t high, std::uint64_t low) : m_high(high), m_low(low) { }

    std::uint64_t m_high = 0;
    std::uint64_t m_low = 0;
};

} // namespace oxilc
