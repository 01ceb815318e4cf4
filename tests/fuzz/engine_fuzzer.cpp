// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

// libFuzzer target: turns bytes into key sequences under one of several decimal separators and
// checks after every key what must always hold of the calculator's state.
//
// Input: the first byte picks the separator; each further byte is a key. The printable keys map
// to themselves ('0'-'9' '.' '/' '+' 'X' '-' '=' '%', 'C' for C, 'E' for CE and 'B' for
// Backspace), so seeds are readable text; 'V' pastes a short text made of the bytes after it
// (the first gives its length), read as the window reads a clipboard under one of several
// locales' group separators; any other byte picks one of the keys, or Backspace after the last,
// by its value.
#include "engine/calculator_engine.h"
#include "engine/pasted_number.h"
#include "engine/short_decimal.h"
#include "tests/press_key.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

using oxilc::CalculatorEngine;
using oxilc::Value;

constexpr std::string_view separators[] = {".", ",", "::", "\u066B", "\u2024", ":.:"};
// What a pasted text is made of; "sep" stands for the engine's separator.
constexpr std::string_view pastePieces[] = {"0", "1", "5", "9", "-", "sep", "sep", ".", ",", "E",
    " ", "\u066B", "x", "000", "123", "\u00A0", "\u202F", "\u066C", "\u0663", "\u06F5", "\u0967",
    "\uFF11", "e-", "E+", "\u2212", "\xFF", "\u200E", "\U00011137", "\U0001E951", "\u2E41"};
// The locales' group separators and group sizes that a paste is read under.
struct Grouping {
    std::string_view separator;
    int primary;
    int secondary;
};
constexpr Grouping groupings[] = {{",", 3, 3}, {".", 3, 3}, {"\u202F", 3, 3}, {",", 3, 2},
    {"", 3, 3}, {"\u066C", 3, 3}, {"'", 3, 3}};

[[noreturn]] void broken(const char* what, std::string_view readout)
{
    std::fprintf(stderr, "invariant broken: %s (readout \"%.*s\")\n", what,
        static_cast<int>(std::min<std::size_t>(readout.size(), 200)), readout.data());
    std::abort();
}

class CheckingHost : public oxilc::EngineHost {
public:
    void showReadout(std::string_view text) override { last.assign(text); }
    void showWarning(std::string_view message, std::string_view title) override
    {
        if (message != "Can't divide by zero" || title != "OxilC Error:")
            broken("unexpected warning", message);
    }
    void refuseKey() override { ++refusals; }
    std::string last;
    int refusals = 0;
};

bool isDigits(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// digits, or digits "E" sign digits
bool isMantissaTail(std::string_view text, bool allowEmpty)
{
    const std::size_t mark = text.find('E');
    const std::string_view digits = text.substr(0, mark);
    if (!(digits.empty() ? allowEmpty : isDigits(digits)))
        return false;
    if (mark == std::string_view::npos)
        return true;
    const std::string_view exponent = text.substr(mark + 1);
    return exponent.size() >= 2 && (exponent[0] == '+' || exponent[0] == '-')
        && isDigits(exponent.substr(1));
}

// One of the forms the readout may take: the lone separator or minus sign, an entry (with an
// optional sign, the separator, and digits around it), or a result in plain or exponent form.
bool isReadoutForm(std::string_view text, std::string_view separator)
{
    if (text == separator || text == "-" || text == "Infinity" || text == "-Infinity"
        || text == "NaN")
        return true;
    if (text.starts_with('-'))
        text.remove_prefix(1);
    const std::size_t point = text.find(separator);
    if (point == std::string_view::npos)
        return isMantissaTail(text, false);
    return isDigits(text.substr(0, point))
        && isMantissaTail(text.substr(point + separator.size()), true);
}

void checkInvariants(const CalculatorEngine& engine, const CheckingHost& host,
    std::string_view separator, std::string_view key)
{
    const std::string& readout = engine.readoutText();
    if (!isReadoutForm(readout, separator))
        broken("readout form", readout);
    if (host.last != readout)
        broken("the host shows another text than the readout", readout);
    const Value& tag = engine.entryState();
    if (!tag.holdsText("NONE") && !tag.holdsText("NUMS") && !tag.holdsText("NEG")
        && !tag.holdsText("OPS") && !tag.holdsText("CE"))
        broken("entry tag", readout);
    if (tag.holdsText("NUMS")) {
        if (engine.numbers().significantDigits(readout) > CalculatorEngine::entryDigits)
            broken("an entry of more than 15 significant digits", readout);
        if (readout.find(separator) == std::string::npos)
            broken("an entry without its separator", readout);
        if (engine.pointEntered() == 0 && !readout.ends_with(separator))
            broken("an entry without a point that does not end with the separator", readout);
    }
    if (engine.operandCount() < 0)
        broken("operand count below zero", readout);
    if (engine.pendingOperator().holdsText(" ") && engine.operandCount() != 0)
        broken("no pending operator while operands are counted", readout);
    if (engine.accumulator().kind() == Value::Kind::Double) {
        // A result's text reads back as a short decimal, written the same way again.
        const std::string text = engine.numbers().formatNumber(engine.accumulator().asDouble());
        const double back = engine.numbers().parseNumber(text);
        if (std::isfinite(back)
            && (!oxilc::ShortDecimal::of(back) || engine.numbers().formatNumber(back) != text))
            broken("a result that does not read back as a short decimal", readout);
    }
    if (key == "C") {
        const bool start = readout == engine.numbers().formatZero("0.")
            && engine.operandCount() == 0 && engine.pointEntered() == 0 && tag.holdsText("NONE")
            && engine.pendingOperator().holdsText(" ")
            && engine.accumulator() == Value::ofInteger(0)
            && engine.operand() == Value::ofInteger(0);
        if (!start)
            broken("C did not give back the start state", readout);
    }
}

std::string_view keyOf(std::uint8_t byte)
{
    if (byte == 'E')
        return "CE";
    if (byte == 'B')
        return oxilc::testing::backspace;
    const char character = static_cast<char>(byte);
    if (const auto* key = oxilc::CalculatorKey::find(std::string_view(&character, 1)))
        return key->caption;
    const std::size_t pick = byte % (oxilc::calculatorKeys.size() + 1);
    return pick < oxilc::calculatorKeys.size() ? oxilc::calculatorKeys[pick].caption
                                               : oxilc::testing::backspace;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string_view separator = separators[data[0] % std::size(separators)];
    CheckingHost host;
    CalculatorEngine engine(host, std::string(separator));
    engine.resetState();
    checkInvariants(engine, host, separator, "");
    for (std::size_t i = 1; i < size; ++i) {
        if (data[i] == 'V') {
            const std::size_t length = i + 1 < size ? data[++i] % 9 : 0;
            std::string pasted;
            for (std::size_t n = 0; n < length && i + 1 < size; ++n) {
                const std::string_view piece = pastePieces[data[++i] % std::size(pastePieces)];
                pasted += piece == "sep" ? separator : piece;
            }
            const Grouping& grouping = groupings[pasted.size() % std::size(groupings)];
            const oxilc::PastedNumber::Notation notation {std::string(separator),
                std::string(grouping.separator), grouping.primary, grouping.secondary};
            const std::optional<std::string> entry = oxilc::PastedNumber::read(pasted, notation);
            const std::string before = engine.readoutText();
            const int refusals = host.refusals;
            const bool taken = engine.pasteNumber(entry.value_or(std::string()));
            if (!taken && (engine.readoutText() != before || host.refusals != refusals + 1))
                broken("a refused paste changed the readout or did not say so", before);
            // Whatever the reading gives is an entry, taken unless it is too long.
            if (entry && !taken
                && engine.numbers().significantDigits(*entry) <= CalculatorEngine::entryDigits)
                broken("the engine refused what the paste reading gave", *entry);
            checkInvariants(engine, host, separator, "V");
            continue;
        }
        const std::string_view key = keyOf(data[i]);
        oxilc::testing::press(engine, key);
        checkInvariants(engine, host, separator, key);
    }
    return 0;
}
