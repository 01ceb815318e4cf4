// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

#include "engine/double_reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#if !defined(__cpp_lib_to_chars)
#include <fast_float/fast_float.h>
#endif

namespace oxilc {

DoubleReader::Result DoubleReader::read(const char* first, const char* last, double& value)
{
    double number = 0.0;
#if defined(__cpp_lib_to_chars)
    const auto [end, error] = std::from_chars(first, last, number);
#else
    const auto [end, error] = fast_float::from_chars(first, last, number);
#endif
    if (error != std::errc())
        return {end, error};
    // Libraries differ at the range's edges: fast_float before version 6 answers infinity or
    // zero where the standard asks for result_out_of_range.
    const bool nonzero
        = std::any_of(first, std::find_if(first, end, [](char c) { return c == 'e' || c == 'E'; }),
            [](char c) { return c >= '1' && c <= '9'; });
    if (std::isinf(number) || (number == 0.0 && nonzero))
        return {end, std::errc::result_out_of_range};
    value = number;
    return {end, std::errc()};
}

} // namespace oxilc
