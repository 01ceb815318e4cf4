// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace oxilc {

// One of the calculator's keys as the engine knows it: the caption it bears and the one engine
// operation that a press calls. The window, the tests, the fuzzer and the benchmark all press
// keys through the table below and press(), the one place that says which operation a key calls,
// so they agree on what each key does.
struct CalculatorKey {
    // The engine operations that keys call; a digit or operator key passes its caption along.
    enum class Operation {
        EnterDigit,
        EnterPoint,
        ApplyOperator,
        ApplyPercent,
        ClearAll,
        ClearEntry
    };

    std::string_view caption;
    Operation operation;

    // Calls the key's operation on `operations`, with the caption where the operation takes one:
    // on the engine (CalculatorEngine), or on anything that offers the same six operations under
    // the same names, such as a window's click handlers in front of the engine, which may take the
    // digit and operator keys without their caption where they know the key otherwise.
    template <typename Operations> void press(Operations& operations) const;
    // The index in calculatorKeys of the key that bears `caption`, or calculatorKeys' size where
    // none does; at compile time too.
    static constexpr std::size_t indexOf(std::string_view caption);
    // The key that bears `caption`, or nullptr where none does.
    static constexpr const CalculatorKey* find(std::string_view caption);
};

// Every key of the calculator: the digits "0" to "9", then ".", "/", "+", "X", "-", "=", "%",
// "C" and "CE".
inline constexpr std::array calculatorKeys = std::to_array<CalculatorKey>({
    {"0", CalculatorKey::Operation::EnterDigit},
    {"1", CalculatorKey::Operation::EnterDigit},
    {"2", CalculatorKey::Operation::EnterDigit},
    {"3", CalculatorKey::Operation::EnterDigit},
    {"4", CalculatorKey::Operation::EnterDigit},
    {"5", CalculatorKey::Operation::EnterDigit},
    {"6", CalculatorKey::Operation::EnterDigit},
    {"7", CalculatorKey::Operation::EnterDigit},
    {"8", CalculatorKey::Operation::EnterDigit},
    {"9", CalculatorKey::Operation::EnterDigit},
    {".", CalculatorKey::Operation::EnterPoint},
    {"/", CalculatorKey::Operation::ApplyOperator},
    {"+", CalculatorKey::Operation::ApplyOperator},
    {"X", CalculatorKey::Operation::ApplyOperator},
    {"-", CalculatorKey::Operation::ApplyOperator},
    {"=", CalculatorKey::Operation::ApplyOperator},
    {"%", CalculatorKey::Operation::ApplyPercent},
    {"C", CalculatorKey::Operation::ClearAll},
    {"CE", CalculatorKey::Operation::ClearEntry},
});

// Indexes, not pointers: GCC 12 with UndefinedBehaviorSanitizer cannot compare pointers into the
// table, not even with nullptr, at compile time.
constexpr std::size_t CalculatorKey::indexOf(std::string_view caption)
{
    std::size_t i = 0;
    while (i < calculatorKeys.size() && calculatorKeys[i].caption != caption)
        ++i;
    return i;
}

constexpr const CalculatorKey* CalculatorKey::find(std::string_view caption)
{
    const std::size_t i = indexOf(caption);
    return i < calculatorKeys.size() ? &calculatorKeys[i] : nullptr;
}

template <typename Operations> void CalculatorKey::press(Operations& operations) const
{
    switch (operation) {
    case Operation::EnterDigit:
        if constexpr (requires { operations.enterDigit(caption); })
            operations.enterDigit(caption);
        else
            operations.enterDigit();
        break;
    case Operation::EnterPoint:
        operations.enterPoint();
        break;
    case Operation::ApplyOperator:
        if constexpr (requires { operations.applyOperator(caption); })
            operations.applyOperator(caption);
        else
            operations.applyOperator();
        break;
    case Operation::ApplyPercent:
        operations.applyPercent();
        break;
    case Operation::ClearAll:
        operations.clearAll();
        break;
    case Operation::ClearEntry:
        operations.clearEntry();
        break;
    }
}

} // namespace oxilc
