// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

#include "engine/calculator_key.h"

#include "engine/calculator_engine.h"

#include <algorithm>

namespace oxilc {

void CalculatorKey::press(CalculatorEngine& engine) const
{
    switch (operation) {
    case Operation::EnterDigit:
        engine.enterDigit(caption);
        break;
    case Operation::EnterPoint:
        engine.enterPoint();
        break;
    case Operation::ApplyOperator:
        engine.applyOperator(caption);
        break;
    case Operation::ApplyPercent:
        engine.applyPercent();
        break;
    case Operation::ClearAll:
        engine.clearAll();
        break;
    case Operation::ClearEntry:
        engine.clearEntry();
        break;
    }
}

const CalculatorKey* CalculatorKey::find(std::string_view caption)
{
    const auto* key = std::find_if(calculatorKeys.begin(), calculatorKeys.end(),
        [caption](const CalculatorKey& k) { return k.caption == caption; });
    return key == calculatorKeys.end() ? nullptr : key;
}

} // namespace oxilc
