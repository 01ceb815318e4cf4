// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

#pragma once

#include "engine/engine_host.h"
#include "engine/locale_numbers.h"
#include "engine/short_decimal.h"
#include "engine/value.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace oxilc {

// The calculator's state and every key. Evaluation runs strictly left to right; the number being
// typed lives only as the readout text and becomes a double only when an operator or percent
// key needs it. Every assignment of the readout is passed to the host's showReadout at once.
//
// Entry tags (entryState): "NONE" after the start or C, "NUMS" while a number is typed, "NEG"
// while a minus sign waits for its number, "OPS" after an operator or percent key, "CE" after CE.
class CalculatorEngine {
public:
    // The most significant digits that an entry holds, so every operand is exactly the number
    // shown (a double keeps any 15 decimal digits from 1E-307 to 1E+308; below, entries hold
    // only the digits that their double does).
    static constexpr std::size_t entryDigits = ShortDecimal::maxDigits;
    // The divide-by-zero warning, in English.
    //: The warning shown for a division by zero.
    static constexpr std::string_view divideByZeroMessage
        = hostText("oxilc::CalculatorEngine", "Can't divide by zero");
    //: The title of the divide-by-zero warning.
    static constexpr std::string_view divideByZeroTitle
        = hostText("oxilc::CalculatorEngine", "OxilC Error:");

    // `decimalSeparator` is the user's locale separator, used whole in every text.
    CalculatorEngine(EngineHost& host, std::string decimalSeparator);

    // The start state: no point, no operands, tag "NONE", no pending operator, readout «0.»;
    // accumulator, operand and capturedReadout are left as they are.
    void resetState();
    // Key C: shows «0.», sets accumulator and operand to integer 0, then goes back to the start
    // state as resetState does, which shows «0.» a second time.
    void clearAll();
    // Key CE: shows «0.» and drops the entry and any pending minus sign; the calculation goes on.
    void clearEntry();
    // A digit key: starts a new entry unless one is being typed (briefly showing the separator
    // alone), puts the digit ahead of the trailing separator or, after the point, at the end,
    // and puts a pending minus sign in front. An entry that already holds entryDigits
    // significant digits refuses it: nothing changes or shows, and the host hears refuseKey. So
    // does an entry below 2.2E-308 where the digit would make a number that its double does not
    // show (NumberText::showsAsWritten): 0. with 323 zeros takes a 5 (5E-324) but no 1.
    void enterDigit(std::string_view keyText);
    // Key ".": starts «0.» (or «-0.» under a pending minus) unless an entry is being typed;
    // later digits go after the separator. A second point changes nothing.
    void enterPoint();
    // An operator key ("/", "+", "X", "-", "="): counts a just-typed number as an operand,
    // evaluates the pending operator when two operands are at hand (the exact decimal answer
    // where it has at most 15 digits, so 0.1 + 0.2 is 0.3), or starts a negative number when
    // "-" comes where no number was typed. Division by zero warns and keeps the accumulator. Once
    // more than two operands are counted nothing evaluates until C, and each operator key then
    // calls the host's refuseKey as well, so the person knows to press C.
    void applyOperator(std::string_view keyText);
    // Key "%": divides the readout by 100, makes "%" pending and counts one more operand, so
    // the next operator key multiplies the accumulator by the percentage.
    void applyPercent();

    // Backspace: while a number is being typed, undoes its last digit or its typed point,
    // showing the shorter entry once; an entry left with no digit or a lone "0" and no point
    // goes as by CE (readout «0.»), or, when it was negative, back to where the minus key left
    // it: «-0.» before any operand, «-» after an operator, tag "NEG". Anything else does
    // nothing at all.
    void eraseLast();
    // A pasted number as PastedNumber::read gives it, read by NumberText::read under the
    // engine's separator: an optional "-", ASCII digits and optionally the separator with
    // digits, at least one digit and at most entryDigits significant ones, and a number that its
    // double shows (NumberText::showsAsWritten). It replaces the
    // number being typed, or starts one, as if its keys had been typed after CE («42» shows
    // «42.», «.5» shows «0.5» with the point typed); a pending minus sign flips its sign.
    // Shows it once and returns true; any other text (the empty one of an unreadable clipboard
    // too) changes nothing, calls refuseKey and returns false.
    bool pasteNumber(std::string_view text);

    // The readout's number for the clipboard: the readout as shown, less a trailing separator
    // («12.» gives «12», «-0.» gives «-0»).
    std::string copyText() const;

    // The state record, read-only.
    const Value& accumulator() const { return m_accumulator; }
    const Value& operand() const { return m_operand; }
    std::int16_t pointEntered() const { return m_pointEntered; }
    std::int16_t operandCount() const { return m_operandCount; }
    const Value& entryState() const { return m_entryState; }
    const Value& pendingOperator() const { return m_pendingOperator; }
    const Value& capturedReadout() const { return m_capturedReadout; }
    const std::string& readoutText() const { return m_readoutText; }

    // The conversions under this engine's separator.
    const LocaleNumbers& numbers() const { return m_numbers; }

private:
    class OperationGuard;

    void reset();
    void setReadout(std::string text);
    void countOperand();
    void evaluate();

    EngineHost& m_host;
    LocaleNumbers m_numbers;
    // Set while an operation runs, so a key that reaches the engine from inside a host call
    // (a modal box's event loop) is dropped instead of changing the state under the operation.
    bool m_busy = false;

    Value m_accumulator;
    Value m_operand;
    std::int16_t m_pointEntered = 0;
    std::int16_t m_operandCount = 0;
    Value m_entryState;
    Value m_pendingOperator;
    Value m_capturedReadout;
    std::string m_readoutText;
};

} // namespace oxilc
