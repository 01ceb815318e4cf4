// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

#include "engine/calculator_key.h"

#include "engine/calculator_engine.h"

namespace oxilc {

// Passes the press straight on to the engine method that each of the six operations names.
void CalculatorKey::press(CalculatorEngine& engine) const
{
    switch (operation) {
    case Operation::EnterDigit:
        engine.enterDigit(caption);
        break;
    case Operation::EnterPoint:
        engine.enterPoint();
        break;
    // The caption ("/", "+", "X", "-" or "=") is what tells applyOperator which operator was
    // pressed.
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

} // namespace oxilc
