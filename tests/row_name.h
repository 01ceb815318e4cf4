// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace oxilc::testing {

// A test name made of a row's intent: its letters and digits, words joined in CamelCase.
inline std::string rowName(std::string_view intent)
{
    std::string name;
    bool upper = true;
    for (char c : intent) {
        const bool alnum
            = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!alnum) {
            upper = true;
            continue;
        }
        name += upper && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        upper = false;
    }
    return name;
}

// Prints a table's row as its intent, so that GoogleTest names a failing row where it would
// print the row's bytes. A test file makes it found beside its rows with
// `using testing::PrintTo;` in their namespace.
template <typename Row>
requires requires(const Row& row)
{
    std::string_view(row.intent);
}
void PrintTo(const Row& row, std::ostream* out)
{
    *out << '"' << row.intent << '"';
}

} // namespace oxilc::testing
