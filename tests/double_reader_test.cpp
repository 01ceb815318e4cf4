// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

#include "engine/double_reader.h"

#include "tests/row_name.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <system_error>

namespace oxilc {
namespace {

// Failing rows are named by their intent.
using testing::PrintTo;

constexpr double untouched = 42.0;

struct ReadRow {
    const char* intent;
    const char* text;
    std::errc error;
    double value; // `untouched` where the read fails
    std::size_t length; // the characters read
};

// Every standard library's reader and fast_float must agree on each row, the edges of a double's
// range above all, where they have been seen to differ.
const ReadRow readRows[] = {
    {"plain decimal", "0.1", std::errc(), 0.1, 3},
    {"negative with exponent", "-2.5e-7", std::errc(), -2.5e-7, 7},
    {"tie rounds to even down", "9007199254740993", std::errc(), 9007199254740992.0, 16},
    {"tie rounds to even up", "9007199254740995", std::errc(), 9007199254740996.0, 16},
    {"exact tie past nineteen digits stays even",
        "1.00000000000000011102230246251565404236316680908203125", std::errc(), 1.0, 55},
    {"one past the tie rounds up", "1.00000000000000011102230246251565404236316680908203126",
        std::errc(), 0x1.0000000000001p0, 55},
    {"largest double", "1.7976931348623157e308", std::errc(), 0x1.fffffffffffffp1023, 22},
    {"past the largest rounds to infinity", "1.7976931348623159e308",
        std::errc::result_out_of_range, untouched, 22},
    {"negative overflow", "-1e400", std::errc::result_out_of_range, untouched, 6},
    {"exponent beyond any int", "1e99999999999999999999", std::errc::result_out_of_range, untouched,
        22},
    {"smallest subnormal", "4.9406564584124654e-324", std::errc(), 0x1p-1074, 23},
    {"just over half the smallest rounds up", "2.4703282292062328e-324", std::errc(), 0x1p-1074,
        23},
    {"just under half the smallest underflows", "2.4703282292062327e-324",
        std::errc::result_out_of_range, untouched, 23},
    {"zero with a huge exponent is zero", "0e99999", std::errc(), 0.0, 7},
    {"reading stops at the first other character", "12abc", std::errc(), 12.0, 2},
    {"no number at all", "abc", std::errc::invalid_argument, untouched, 0},
};

class DoubleReaderRead : public ::testing::TestWithParam<ReadRow> { };

TEST_P(DoubleReaderRead, givesTheCorrectlyRoundedDouble)
{
    const ReadRow& row = GetParam();
    double value = untouched;
    const char* text = row.text;
    const DoubleReader::Result result = DoubleReader::read(text, text + std::strlen(text), value);
    EXPECT_EQ(result.error, row.error);
    if (row.error != std::errc::invalid_argument) {
        EXPECT_EQ(result.end - text, static_cast<std::ptrdiff_t>(row.length));
    }
    EXPECT_EQ(value, row.value);
}

INSTANTIATE_TEST_SUITE_P(Rows, DoubleReaderRead, ::testing::ValuesIn(readRows),
    [](const ::testing::TestParamInfo<ReadRow>& info) {
        return testing::rowName(info.param.intent);
    });

TEST(DoubleReader, keepsTheSignOfZero)
{
    const std::string text = "-0.0";
    double value = untouched;
    const DoubleReader::Result result
        = DoubleReader::read(text.data(), text.data() + text.size(), value);
    EXPECT_EQ(result.error, std::errc());
    EXPECT_EQ(value, 0.0);
    EXPECT_TRUE(std::signbit(value));
}

} // namespace
} // namespace oxilc
