// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

#include "engine/calculator_engine.h"

#include "engine/number_text.h"
#include "engine/short_decimal.h"

#include <limits>
#include <optional>
#include <utility>

namespace oxilc {

namespace {

constexpr std::string_view tagNone = "NONE";
constexpr std::string_view tagNums = "NUMS";
constexpr std::string_view tagNeg = "NEG";
constexpr std::string_view tagOps = "OPS";
constexpr std::string_view tagCe = "CE";
constexpr std::string_view noOperator = " ";
constexpr std::int16_t flagYes = -1;

Value text(std::string_view s)
{
    return Value::ofText(std::string(s));
}

} // namespace

// Marks the engine busy for one operation; an operation that finds it busy does nothing.
class CalculatorEngine::OperationGuard {
public:
    explicit OperationGuard(bool& busy) : m_busy(busy), m_entered(!busy) { m_busy = true; }
    ~OperationGuard()
    {
        if (m_entered)
            m_busy = false;
    }
    OperationGuard(const OperationGuard&) = delete;
    OperationGuard& operator=(const OperationGuard&) = delete;
    bool entered() const { return m_entered; }

private:
    bool& m_busy;
    bool m_entered;
};

CalculatorEngine::CalculatorEngine(EngineHost& host, std::string decimalSeparator) :
    m_host(host),
    m_numbers(std::move(decimalSeparator)),
    m_readoutText(m_numbers.formatZero("0."))
{
}

void CalculatorEngine::setReadout(std::string text)
{
    m_readoutText = std::move(text);
    m_host.showReadout(m_readoutText);
}

void CalculatorEngine::countOperand()
{
    // Only a calculation stuck above two operands climbs this far; it stays stuck until C.
    if (m_operandCount < std::numeric_limits<std::int16_t>::max())
        ++m_operandCount;
}

void CalculatorEngine::resetState()
{
    const OperationGuard guard(m_busy);
    if (guard.entered())
        reset();
}

void CalculatorEngine::reset()
{
    m_pointEntered = 0;
    m_operandCount = 0;
    m_entryState = text(tagNone);
    m_pendingOperator = text(noOperator);
    setReadout(m_numbers.formatZero("0."));
}

void CalculatorEngine::clearAll()
{
    const OperationGuard guard(m_busy);
    if (!guard.entered())
        return;
    setReadout(m_numbers.formatZero("0."));
    m_accumulator = Value::ofInteger(0);
    m_operand = Value::ofInteger(0);
    reset();
}

void CalculatorEngine::clearEntry()
{
    const OperationGuard guard(m_busy);
    if (!guard.entered())
        return;
    setReadout(m_numbers.formatZero("0."));
    m_pointEntered = 0;
    m_entryState = text(tagCe);
}

void CalculatorEngine::enterDigit(std::string_view keyText)
{
    const OperationGuard guard(m_busy);
    if (!guard.entered())
        return;
    const std::string& separator = m_numbers.decimalSeparator();
    // Only a text longer than the digits it may hold (it has its separator too) needs reading.
    if (m_entryState.holdsText(tagNums) && m_readoutText.size() > entryDigits) {
        if (std::optional<NumberText> entry = NumberText::read(m_readoutText, separator)) {
            bool refused = entry->significantDigits() >= entryDigits;
            // Only digits after the point take an entry below 1E-307, where a double holds fewer
            // digits, down to none: the entry would calculate as another number than it shows.
            if (!refused && m_pointEntered != 0) {
                entry->fraction += keyText;
                refused = !entry->showsAsWritten();
            }
            if (refused) {
                m_host.refuseKey();
                return;
            }
        }
    }
    if (!m_entryState.holdsText(tagNums)) {
        setReadout(separator);
        m_pointEntered = 0;
    }
    if (m_pointEntered != 0) {
        setReadout(m_readoutText + std::string(keyText));
    } else {
        // The entry ends with its separator here; the digit goes in just ahead of it.
        const std::size_t position = m_readoutText.find(separator);
        std::string entry = m_readoutText.substr(0, position);
        entry += keyText;
        entry += separator;
        setReadout(std::move(entry));
    }
    if (m_entryState.holdsText(tagNeg))
        setReadout("-" + m_readoutText);
    m_entryState = text(tagNums);
}

void CalculatorEngine::enterPoint()
{
    const OperationGuard guard(m_busy);
    if (!guard.entered())
        return;
    if (m_entryState.holdsText(tagNeg))
        setReadout(m_numbers.formatZero("-0."));
    else if (!m_entryState.holdsText(tagNums))
        setReadout(m_numbers.formatZero("0."));
    m_pointEntered = flagYes;
    m_entryState = text(tagNums);
}

void CalculatorEngine::applyOperator(std::string_view keyText)
{
    const OperationGuard guard(m_busy);
    if (!guard.entered())
        return;
    m_capturedReadout = Value::ofText(m_readoutText);
    if (m_entryState.holdsText(tagNums))
        countOperand();

    switch (m_operandCount) {
    case 0:
        if (keyText == "-" && !m_entryState.holdsText(tagNeg)) {
            setReadout("-" + m_readoutText);
            m_entryState = text(tagNeg);
        }
        break;
    case 1:
        m_accumulator = Value::ofText(m_readoutText);
        if (keyText == "-" && !m_entryState.holdsText(tagNums)
            && !m_pendingOperator.holdsText("=")) {
            setReadout("-");
            m_entryState = text(tagNeg);
        }
        break;
    case 2:
        evaluate();
        m_operandCount = 1;
        break;
    default:
        m_host.refuseKey();
        break;
    }

    if (!m_entryState.holdsText(tagNeg)) {
        m_entryState = text(tagOps);
        m_pendingOperator = text(keyText);
    }
}

void CalculatorEngine::evaluate()
{
    m_operand = m_capturedReadout;
    const auto left = [this] { return m_numbers.toNumber(m_accumulator); };
    const double right = m_numbers.toNumber(m_operand);
    // Each operation gives the exact decimal answer where one fits in 15 digits.
    const auto result = [&](ShortDecimal::Operation operation) {
        return Value::ofDouble(ShortDecimal::calculate(operation, left(), right));
    };
    if (m_pendingOperator.holdsText("+")) {
        m_accumulator = result(ShortDecimal::Operation::Add);
    } else if (m_pendingOperator.holdsText("-")) {
        m_accumulator = result(ShortDecimal::Operation::Subtract);
    } else if (m_pendingOperator.holdsText("X") || m_pendingOperator.holdsText("%")) {
        m_accumulator = result(ShortDecimal::Operation::Multiply);
    } else if (m_pendingOperator.holdsText("/")) {
        if (right == 0.0)
            m_host.showWarning(divideByZeroMessage, divideByZeroTitle);
        else
            m_accumulator = result(ShortDecimal::Operation::Divide);
    } else if (m_pendingOperator.holdsText("=")) {
        m_accumulator = Value::ofDouble(right);
    }
    setReadout(m_numbers.toText(m_accumulator));
}

void CalculatorEngine::applyPercent()
{
    const OperationGuard guard(m_busy);
    if (!guard.entered())
        return;
    setReadout(m_numbers.formatNumber(m_numbers.parseNumber(m_readoutText) / 100.0));
    m_entryState = text(tagOps);
    m_pendingOperator = text("%");
    countOperand();
}

void CalculatorEngine::eraseLast()
{
    const OperationGuard guard(m_busy);
    if (!guard.entered() || !m_entryState.holdsText(tagNums))
        return;
    const std::string& separator = m_numbers.decimalSeparator();
    std::string entry = m_readoutText;
    if (m_pointEntered != 0) {
        if (entry.ends_with(separator))
            m_pointEntered = 0;
        else
            entry.pop_back(); // a digit typed after the point
    } else {
        // The digits stand ahead of the trailing separator.
        entry.erase(entry.size() - separator.size() - 1, 1);
    }
    if (m_pointEntered == 0) {
        std::string_view digits(entry);
        digits.remove_suffix(separator.size());
        if (digits.starts_with('-'))
            digits.remove_prefix(1);
        if (digits.empty() || digits == "0") {
            // A minus sign stays, as the minus key left it, so the next digit is negative again;
            // only the minus key makes a sign wait, and only before a second operand.
            if (entry.starts_with('-') && m_operandCount <= 1) {
                setReadout(m_operandCount == 0 ? m_numbers.formatZero("-0.") : "-");
                m_entryState = text(tagNeg);
            } else {
                setReadout(m_numbers.formatZero("0."));
                m_entryState = text(tagCe);
            }
            return;
        }
    }
    setReadout(std::move(entry));
}

bool CalculatorEngine::pasteNumber(std::string_view pasted)
{
    const OperationGuard guard(m_busy);
    if (!guard.entered())
        return false;
    const std::string& separator = m_numbers.decimalSeparator();
    const std::optional<NumberText> number = NumberText::read(pasted, separator);
    if (!number || number->significantDigits() > entryDigits || !number->showsAsWritten()) {
        m_host.refuseKey();
        return false;
    }

    // As typed after CE: the digits (a lone point starts at «0.»), the separator, the fraction.
    std::string entry = number->negative != m_entryState.holdsText(tagNeg) ? "-" : "";
    entry += number->whole.empty() ? std::string_view("0") : std::string_view(number->whole);
    entry += separator;
    entry += number->fraction;
    m_pointEntered = number->point ? flagYes : 0;
    m_entryState = text(tagNums);
    setReadout(std::move(entry));
    return true;
}

std::string CalculatorEngine::copyText() const
{
    const std::string& separator = m_numbers.decimalSeparator();
    if (m_readoutText.size() > separator.size() && m_readoutText.ends_with(separator))
        return m_readoutText.substr(0, m_readoutText.size() - separator.size());
    return m_readoutText;
}

} // namespace oxilc
