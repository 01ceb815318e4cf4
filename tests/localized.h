// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

#pragma once

#include <string>
#include <string_view>

namespace oxilc::testing {

// A readout of the examples, where "." stands for the separator, under `separator`.
inline std::string localized(std::string_view text, std::string_view separator)
{
    std::string out;
    for (char c : text) {
        if (c == '.')
            out += separator;
        else
            out += c;
    }
    return out;
}

} // namespace oxilc::testing
