// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

#include "engine/unsigned128.h"

#include "tests/row_name.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace oxilc {
namespace {

// Failing rows are named by their intent.
using testing::PrintTo;

// Every bit of a 64-bit half set, 2^64 − 1, so any addition or doubling carries into the high
// half.
constexpr std::uint64_t all = ~std::uint64_t {0};

// One product as its two 64-bit halves: left × right = high × 2^64 + low, e.g. all × all = (2^64 −
// 2) × 2^64 + 1.
struct ProductRow {
    const char* intent;
    std::uint64_t left;
    std::uint64_t right;
    std::uint64_t high;
    std::uint64_t low;
};

// Each row carries through another column of the 32-bit schoolbook product.
const ProductRow productRows[] = {
    {"fitsInTheLowHalf", 123456789, 1000, 0, 123456789000},
    {"carryOutOfTheMiddleColumn", all, all, all - 1, 1},
    {"middleColumnsSumPast64Bits", 0xFFFF'FFFF'0000'0001, 0xFFFF'FFFF'0000'0001,
        0xFFFF'FFFE'0000'0002, 0xFFFF'FFFE'0000'0001},
    {"largestFifteenDigitSquare", 999'999'999'999'999, 999'999'999'999'999, 0xC'9F2C'9CD0,
        0x466D'D2EC'F673'0001},
};

class Unsigned128Product : public ::testing::TestWithParam<ProductRow> { };

TEST_P(Unsigned128Product, givesBothHalves)
{
    const ProductRow& row = GetParam();
    const Unsigned128 product = Unsigned128::product(row.left, row.right);
    EXPECT_EQ(product.high(), row.high);
    EXPECT_EQ(product.low(), row.low);
    // The product must not depend on the order of its factors.
    EXPECT_EQ(Unsigned128::product(row.right, row.left), product);
}

// Each row's intent becomes its test name, so every intent must be unique and made of letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(Rows, Unsigned128Product, ::testing::ValuesIn(productRows),
    [](const ::testing::TestParamInfo<ProductRow>& info) {
        return std::string(info.param.intent);
    });

TEST(Unsigned128, sumsAndDifferencesCarryBetweenTheHalves)
{
    // 2^64 − 1 plus one carries into the high half, giving high 1 and low 0; subtracting one
    // borrows back.
    Unsigned128 value(all);
    value += Unsigned128(1);
    EXPECT_EQ(value.high(), 1u);
    EXPECT_EQ(value.low(), 0u);
    value -= Unsigned128(1);
    EXPECT_EQ(value, Unsigned128(all));
    // all × 2 is 2^65 − 2, which has a high half of 1 and so exceeds all.
    EXPECT_LT(Unsigned128(all), Unsigned128::product(all, 2));
}

TEST(Unsigned128, tenToThe32ReadsBackDigitByDigit)
{
    // 10^32, the largest aligned sum, built by small products and taken apart by division.
    Unsigned128 value(1);
    for (int i = 0; i < 32; ++i)
        value *= 10;
    // 10^32 equals (10^16)^2, checked against a single product.
    EXPECT_EQ(value, Unsigned128::product(10'000'000'000'000'000, 10'000'000'000'000'000));
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(value.divideBy(10), 0u) << "digit " << i;
    EXPECT_EQ(value, Unsigned128(1));
    // all × 7 spills into the high half, so dividing by 7 must bring the high half down into the
    // low one.
    Unsigned128 odd = Unsigned128::product(all, 7);
    EXPECT_EQ(odd.divideBy(7), 0u);
    EXPECT_EQ(odd, Unsigned128(all));
}

} // namespace
} // namespace oxilc
