// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

#pragma once

#include "engine/calculator_engine.h"

#include <string_view>

namespace oxilc::testing {

// Presses one key by its caption, the way the window's handlers do; "⌫" is Backspace.
inline void press(CalculatorEngine& engine, std::string_view key)
{
    if (key.size() == 1 && key[0] >= '0' && key[0] <= '9')
        engine.enterDigit(key);
    else if (key == ".")
        engine.enterPoint();
    else if (key == "%")
        engine.applyPercent();
    else if (key == "C")
        engine.clearAll();
    else if (key == "CE")
        engine.clearEntry();
    else if (key == "\u232B")
        engine.eraseLast();
    else
        engine.applyOperator(key);
}

} // namespace oxilc::testing
