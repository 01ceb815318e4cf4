// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

#pragma once

#include "engine/value.h"

#include <charconv>
#include <iterator>
#include <ostream>
#include <string>

namespace oxilc {

// A Value as the tables write it: empty, «text», int N, or a double's shortest digits.
inline std::string describe(const Value& value)
{
    switch (value.kind()) {
    case Value::Kind::Empty:
        return "empty";
    case Value::Kind::Integer:
        return "int " + std::to_string(value.asInteger());
    case Value::Kind::Text:
        return "«" + value.asText() + "»";
    case Value::Kind::Double: {
        char buffer[32];
        const auto end = std::to_chars(std::begin(buffer), std::end(buffer), value.asDouble()).ptr;
        return std::string(buffer, end);
    }
    }
    return {};
}

// Lets a failed check print a Value as the tables write it.
inline void PrintTo(const Value& value, std::ostream* out)
{
    *out << describe(value);
}

} // namespace oxilc
