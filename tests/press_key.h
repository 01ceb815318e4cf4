// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

#pragma once

#include "engine/calculator_engine.h"
#include "engine/calculator_key.h"

#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace oxilc::testing {

// Backspace, which no key bears, as the tables write it.
inline constexpr std::string_view backspace = "\u232B";

// Presses one key by its caption, as the window does; "⌫" is Backspace. A caption that no key
// bears is a mistake in the test.
inline void press(CalculatorEngine& engine, std::string_view caption)
{
    if (caption == backspace) {
        engine.eraseLast();
        return;
    }
    const CalculatorKey* key = CalculatorKey::find(caption);
    if (key == nullptr)
        throw std::invalid_argument("no key bears " + std::string(caption));
    key->press(engine);
}

// Presses keys written as captions separated by blanks; a number such as 12.5 stands for its
// digit and point keys.
inline void pressKeys(CalculatorEngine& engine, std::string_view keys)
{
    std::istringstream words {std::string(keys)};
    for (std::string word; words >> word;) {
        if (word.find_first_not_of("0123456789.") == std::string::npos) {
            for (char key : word)
                press(engine, std::string_view(&key, 1));
        } else {
            press(engine, word);
        }
    }
}

} // namespace oxilc::testing
