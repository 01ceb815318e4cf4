// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

#include "engine/calculator_engine.h"
#include "tests/localized.h"
#include "tests/press_key.h"
#include "tests/recording_host.h"
#include "tests/row_name.h"
#include "tests/value_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace oxilc {
namespace {

// Failing rows are named by their intent.
using testing::PrintTo;

using testing::localized;
using testing::pressKeys;
using testing::RecordingHost;

// One row: keys pressed, then what the user sees and the state fields the row names.
// In readouts and «texts» a "." stands for the locale's separator.
struct Step {
    // The keys for this step, pressed on top of whatever the earlier steps of the same scenario
    // left, since all steps of a scenario share one engine.
    std::string keys;
    // Always checked against readoutText() after localizing; every other field is optional, and a
    // null pointer or empty optional skips its check.
    const char* readout;
    // Checked against operandCount(). Rows show it rising past 1 only through the percent key, for
    // example 2 after "50 + 10 %".
    std::optional<int> count = {};
    // Compared as a Text Value against entryState(). The rows use NONE, NUMS, NEG, OPS and CE.
    const char* tag = nullptr;
    // Compared as a Text Value against pendingOperator(). The single blank " " is what the rows
    // show before any operator key and after C.
    const char* pending = nullptr;
    // Compared with describe(accumulator()). A «…» form is a Text Value whose "." is localized;
    // "empty", "int 0", "inf" and plain numbers are compared verbatim.
    const char* accumulator = nullptr;
    // Checked against pointEntered(). In the rows it reads 0 before a point is typed and -1 once
    // one is.
    std::optional<int> point = {};
    // When true, the step must record exactly one warning event; when false, none. So every step
    // checks warnings, even rows written before this field.
    bool warns = false;
};

// Rows run in order on one engine. A failing check prints the intent followed by the step's keys.
struct Scenario {
    // Also turned into the gtest name by rowName, so two scenarios with the same intent would
    // clash.
    const char* intent;
    std::vector<Step> steps;
};

// The engine as the window holds it: made, then reset by the load handler.
class EngineFixture {
public:
    // The host is declared before the engine, so it is built first and can be handed to the engine
    // here. Swapping the two members would hand over a host that is not yet constructed.
    explicit EngineFixture(std::string separator) : engine(host, std::move(separator))
    {
        // EngineStart below shows that a bare engine holds empty Values and shows nothing until
        // this call. Without it, the first readout and tags would differ from every table row.
        engine.resetState();
    }
    // Records what the engine shows and reports: readouts, warnings and refusals, as the checks
    // below read them.
    RecordingHost host;
    // Holds a reference to host for its whole life, which this member order keeps valid.
    CalculatorEngine engine;
};

// Numbers written out near the end of a double's range, where "." stands for the separator.
const std::string zerosToTheSmallest(323, '0'); // the zeros after the point ahead of 5E-324
// Written with a literal "." that localized() later swaps for the separator, like every readout in
// the tables.
const std::string smallestDouble = "0." + zerosToTheSmallest + "5";
// Used as a paste that must be refused, so that "1 /" followed by it and "=" cannot divide by
// zero.
const std::string belowTheSmallest = "0." + zerosToTheSmallest + "1"; // 1E-324, a double's 0
// 1.2347E-320 holds five digits: 1.2345E-320 would calculate as 1.2347E-320.
const std::string fiveDigitsHeld = "0." + std::string(319, '0') + "12347";
// Its prefix without the final 5, followed by a typed 7, gives fiveDigitsHeld. EntryDigits uses
// that to show the refused 5 did not block the next digit.
const std::string moreDigitsThanHeld = "0." + std::string(319, '0') + "12345";

// A function-local static, so the table is built on first use, including the call made by
// INSTANTIATE_TEST_SUITE_P during static initialization. Tests only ever hold indices into it.
const std::vector<Scenario>& scenarios()
{
    // Positional rows fill Step in declaration order: keys, readout, count, tag, pending,
    // accumulator, point. A field inserted in the middle would shift every row. Worked chain: 2 +
    // 3 X shows 5 because the sum is evaluated when X is pressed, so 4 = gives 20, not 14.
    static const std::vector<Scenario> table = {
        {"sum, then equals again takes the result back as text",
            {{"", "0.", 0, "NONE", " ", "empty", 0}, {"1", "1.", 0, "NUMS", " ", "empty", 0},
                {"2", "12.", 0, "NUMS", " ", "empty"}, {"+", "12.", 1, "OPS", "+", "«12.»"},
                {"3", "3.", 1, "NUMS", "+", "«12.»"}, {"=", "15", 1, "OPS", "=", "15"},
                {"=", "15", 1, "OPS", "=", "«15»"}}},
        {"negative first operand typed at the start",
            {{"-", "-0.", 0, "NEG", " ", "empty"}, {"5", "-5.", 0, "NUMS", " ", "empty"},
                {"X", "-5.", 1, "OPS", "X", "«-5.»"}, {"3", "3.", 1, "NUMS", "X", "«-5.»"},
                {"=", "-15", 1, "OPS", "=", "-15"}}},
        {"negative second operand keeps the pending divide",
            {{"8", "8.", 0, "NUMS", " ", "empty"}, {"/", "8.", 1, "OPS", "/", "«8.»"},
                {"-", "-", 1, "NEG", "/", "«8.»"}, {"2", "-2.", 1, "NUMS", "/", "«8.»"},
                {"=", "-4", 1, "OPS", "=", "-4"}}},
        {"chain without precedence, then minus after equals subtracts",
            {{"2", "2.", 0, "NUMS", " ", "empty"}, {"+", "2.", 1, "OPS", "+", "«2.»"},
                {"3", "3.", 1, "NUMS", "+", "«2.»"}, {"X", "5", 1, "OPS", "X", "5"},
                {"4", "4.", 1, "NUMS", "X", "5"}, {"=", "20", 1, "OPS", "=", "20"},
                {"-", "20", 1, "OPS", "-", "«20»"}, {"5", "5.", 1, "NUMS", "-", "«20»"},
                {"=", "15", 1, "OPS", "=", "15"}}},
        {"percent of the first operand: 50 + 10 % = gives 5",
            {{"50", "50.", 0, "NUMS", " ", "empty"}, {"+", "50.", 1, "OPS", "+", "«50.»"},
                {"10", "10.", 1, "NUMS", "+", "«50.»"}, {"%", "0.1", 2, "OPS", "%", "«50.»"},
                {"=", "5", 1, "OPS", "=", "5"}}},
        {"6 / 0 = warns and keeps 6. as typed, then goes on",
            {{"6", "6.", 0, "NUMS", " ", "empty"}, {"/", "6.", 1, "OPS", "/", "«6.»"},
                {"0", "0.", 1, "NUMS", "/", "«6.»"},
                {.keys = "=",
                    .readout = "6.",
                    .count = 1,
                    .tag = "OPS",
                    .pending = "=",
                    .accumulator = "«6.»",
                    .warns = true},
                {"+", "6.", 1, "OPS", "+", "«6.»"}, {"1", "1.", 1, "NUMS", "+", "«6.»"},
                {"=", "7", 1, "OPS", "=", "7"}}},
        {"two percent keys stick the calculation until C",
            {{"200", "200.", 0, "NUMS", " ", "empty"}, {"+", "200.", 1, "OPS", "+", "«200.»"},
                {"10", "10.", 1, "NUMS", "+", "«200.»"}, {"%", "0.1", 2, "OPS", "%", "«200.»"},
                {"%", "0.001", 3, "OPS", "%", "«200.»"}, {"=", "0.001", 3, "OPS", "=", "«200.»"},
                {"5", "5.", 3, "NUMS", "=", "«200.»"}, {"=", "5.", 4, "OPS", "=", "«200.»"},
                {"CE", "0.", 4, "CE", "=", "«200.»"}, {".", "0.", 4, "NUMS", "=", "«200.»", -1},
                {"C", "0.", 0, "NONE", " ", "int 0", 0}, {"2 + 3 =", "5", 1, "OPS", "=", "5"}}},
        {"CE before equals drops the pending sum",
            {{"5", "5.", 0, "NUMS", " ", "empty"}, {"+", "5.", 1, "OPS", "+", "«5.»"},
                {"3", "3.", 1, "NUMS", "+", "«5.»"}, {"CE", "0.", 1, "CE", "+", "«5.»", 0},
                {"=", "0.", 1, "OPS", "=", "«0.»"}}},
        {"a lone minus sign taken as the accumulator reads as zero",
            {{"5", "5.", 0, "NUMS", " ", "empty"}, {"+", "5.", 1, "OPS", "+", "«5.»"},
                {"-", "-", 1, "NEG", "+", "«5.»"}, {"+", "-", 1, "NEG", "+", "«-»"},
                {"3", "-3.", 1, "NUMS", "+", "«-»"}, {"=", "-3", 1, "OPS", "=", "-3"}}},
        {"percent while a lone minus shows reads it as zero",
            {{"5 + -", "-", 1, "NEG", "+", "«5.»"}, {"%", "0", 2, "OPS", "%", "«5.»"}}},
        {"digits build an entry ahead of the separator, then after the point",
            {{.keys = "7", .readout = "7.", .count = 0, .tag = "NUMS", .pending = " ", .point = 0},
                {.keys = "8", .readout = "78.", .point = 0},
                {.keys = ".", .readout = "78.", .point = -1},
                {.keys = "5", .readout = "78.5", .point = -1},
                {"0", "78.50", 0, "NUMS", " ", "empty", -1}}},
        {"leading zeros stay", {{"0", "0."}, {"0", "00."}, {"5", "005."}}},
        {"point first, a second point changes nothing",
            {{".", "0.", 0, "NUMS", " ", "empty", -1}, {".", "0."}, {"5", "0.5"}}},
        {"points between digits", {{"5 .", "5."}, {"2", "5.2"}, {".", "5.2"}, {"3", "5.23"}}},
        {"a pending minus goes in front of the digits",
            {{"-", "-0."}, {"4", "-4."}, {"5", "-45.", 0, "NUMS", " ", "empty", 0}}},
        {"a pending minus then the point",
            {{.keys = "- .", .readout = "-0.", .tag = "NUMS", .point = -1}, {"5", "-0.5"}}},
        {"after a result a digit or the point starts afresh",
            {{"12 + 3 =", "15"}, {"7", "7."}, {"=", "7"}, {".", "0.", 1, "NUMS", "=", "7", -1}}},
        {"after the percent key a digit starts a new entry even after a point",
            {{"5 . 5 %", "0.055", 1, "OPS", "%", "empty", -1},
                {"7", "7.", 1, "NUMS", "%", "empty", 0}}},
        {"CE clears the entry and keeps the calculation",
            {{"3 + 1 2 . 5", "12.5", 1, "NUMS", "+", "«3.»", -1},
                {"CE", "0.", 1, "CE", "+", "«3.»", 0}, {"7", "7.", 1, "NUMS", "+", "«3.»", 0},
                {"=", "10", 1, "OPS", "=", "10"}}},
        {"CE drops a pending minus", {{"-", "-0.", 0, "NEG"}, {"CE", "0.", 0, "CE"}, {".", "0."}}},
        {"C twice leaves the same state",
            {{"1 + -", "-", 1, "NEG", "+", "«1.»"}, {"C", "0.", 0, "NONE", " ", "int 0", 0},
                {"C", "0.", 0, "NONE", " ", "int 0", 0}}},
        {"equals or plus right after the start counts nothing",
            {{"=", "0.", 0, "OPS", "=", "empty"}, {"+", "0.", 0, "OPS", "+", "empty"}}},
        {"a second minus after a negative start does nothing",
            {{"-", "-0.", 0, "NEG", " "}, {"-", "-0.", 0, "NEG", " "}}},
        {"two operators in a row: the second replaces the first", {{"6 + X 2 =", "12"}}},
        {"plus then minus starts a negative operand", {{"6 + - 2 =", "4"}}},
        {"a new number between two equals is the result",
            {{.keys = "2 + 3 = 7 =",
                .readout = "7",
                .count = 1,
                .pending = "=",
                .accumulator = "7"}}},
        {"percent at the start takes the first operand",
            {{"50 %", "0.5", 1, "OPS", "%", "empty"},
                {.keys = "+", .readout = "0.5", .count = 1, .pending = "+", .accumulator = "«0.5»"},
                {"1 =", "1.5"}}},
        {"percent at the start then a number multiplies the empty accumulator",
            {{"50 % 4 =", "0"}}},
        {"percent after a result takes that share of it", {{"2 + 3 = 50 % =", "2.5"}}},
        {"1 / 3 X 3 keeps the quotient's full double", {{"1 / 3 X 3 =", "1"}}},
        {"1 / 3 = X 3 multiplies the quotient's 15 shown digits",
            {{"1 / 3 =", "0.333333333333333"}, {"X 3 =", "0.999999999999999"}}},
        {"dividing by minus zero warns",
            {{.keys = "5 / - . =", .readout = "5.", .count = 1, .pending = "=", .warns = true}}},
        {"dividing by 0.000 warns", {{.keys = "5 / . 0 0 0 =", .readout = "5.", .warns = true}}},
        {"dividing by 0.001 divides", {{"5 / . 0 0 1 =", "5000"}}},
        {"9 - 3 / 0 = warns and keeps the result 6",
            {{"9 - 3 /", "6"},
                {.keys = "0 =",
                    .readout = "6",
                    .count = 1,
                    .tag = "OPS",
                    .pending = "=",
                    .accumulator = "6",
                    .warns = true}}},
        {"dividing a lone minus by zero converts nothing",
            {{"5 / - =", "-", 1, "NEG", "/", "«-»"},
                {.keys = "0 =",
                    .readout = "-",
                    .count = 1,
                    .tag = "OPS",
                    .pending = "=",
                    .accumulator = "«-»",
                    .warns = true}}},
        {"a result beyond a double is infinity, and C starts afresh",
            {{"1 . 5 X 10000000000 X 10000000000 =", "1.5E+20"},
                {"X 100000000000000 X 100000000000000 X 100000000000000 X 100000000000000 X "
                 "100000000000000 X 100000000000000 X 100000000000000 X 100000000000000 X "
                 "100000000000000 X 100000000000000 X 100000000000000 X 100000000000000 X "
                 "100000000000000 X 100000000000000 X 100000000000000 X 100000000000000 X "
                 "100000000000000 X 100000000000000 X 100000000000000 X 100000000000000 X "
                 "100000000000000 X 100000000000000 =",
                    "Infinity"},
                {"= X 2 =", "Infinity", 1, "OPS", "=", "inf"}, {"X - 1 =", "-Infinity"},
                {"X 0 =", "NaN"}, {"C", "0.", 0, "NONE", " ", "int 0"}, {"4 X 4 =", "16"}}},
    };
    // The reference stays valid for the program's lifetime, so tests can keep references into
    // rows.
    return table;
}

// The parameter is the row's index rather than the row itself, so the name generator can look up
// the intent and each test reads the shared table.
class EngineScenario : public ::testing::TestWithParam<std::tuple<std::size_t, const char*>> { };

// Each step's checks run even after an earlier check fails, because EXPECT rather than ASSERT is
// used; later failures may follow from earlier ones.
TEST_P(EngineScenario, ShowsWhatTheTableSays)
{
    // The separator is passed both to the engine and to localized(), so a "." in any expected text
    // becomes the engine's separator.
    const auto& [index, separator] = GetParam();
    const Scenario& scenario = scenarios()[index];
    // One fresh engine per scenario and separator; its state carries from step to step.
    EngineFixture f(separator);
    for (const Step& step : scenario.steps) {
        // Names the scenario and step in any failure message, since many steps share a row.
        const auto context = scenario.intent + std::string(": after ") + step.keys;
        // Clears the host's record before the keys, so the readouts and warnings checked below
        // belong to this step alone.
        f.host.forget();
        pressKeys(f.engine, step.keys);
        // Compares the engine's own view of the readout, which holds even when this step showed
        // nothing new.
        EXPECT_EQ(f.engine.readoutText(), localized(step.readout, separator)) << context;
        // Some steps show nothing, such as an operator that only takes an operand. When something
        // was shown, the last shown text must match what the engine reports.
        if (!f.host.readouts.empty()) {
            EXPECT_EQ(f.host.readouts.back(), f.engine.readoutText()) << context;
        }
        if (step.count) {
            EXPECT_EQ(f.engine.operandCount(), *step.count) << context;
        }
        if (step.tag) {
            EXPECT_EQ(f.engine.entryState(), Value::ofText(step.tag)) << context;
        }
        if (step.pending) {
            EXPECT_EQ(f.engine.pendingOperator(), Value::ofText(step.pending)) << context;
        }
        if (step.accumulator) {
            // Only «…» texts hold a separator to localize. Numeric descriptions such as "15" or
            // "-3" and words such as "empty" are compared verbatim.
            const std::string expected = std::string_view(step.accumulator).starts_with("«")
                ? localized(step.accumulator, separator)
                : std::string(step.accumulator);
            EXPECT_EQ(describe(f.engine.accumulator()), expected) << context;
        }
        if (step.point) {
            EXPECT_EQ(f.engine.pointEntered(), *step.point) << context;
        }
        // Counts every event that starts with "warning" in this step's record. A divide by zero
        // must yield exactly one, and any other step none.
        const auto warnings = std::count_if(f.host.events.begin(), f.host.events.end(),
            [](const std::string& e) { return e.starts_with("warning"); });
        EXPECT_EQ(warnings, step.warns ? 1 : 0) << context;
    }
}

// Pairs each separator with the suffix that keeps gtest names unique when one row runs under
// several separators.
struct Separator {
    const char* text;
    const char* name;
};
// A one-byte point and comma, the Arabic decimal separator (two bytes in UTF-8), and a
// two-character text. These check that nothing assumes a one-character separator.
const Separator separators[]
    = {{".", "Point"}, {",", "Comma"}, {"\u066B", "ArabicSeparator"}, {"::", "DoubleColon"}};

// Builds the test name from the row's intent plus the separator's suffix. gtest requires distinct
// names across all parameter combinations.
std::string scenarioName(const ::testing::TestParamInfo<EngineScenario::ParamType>& info)
{
    const auto& [index, separator] = info.param;
    // The index comes from Range over the same table, so it is always in bounds.
    std::string name = testing::rowName(scenarios()[index].intent);
    // Finds the suffix by comparing text, not pointers, since the literals passed to Values need
    // not share storage with this table.
    for (const Separator& known : separators)
        if (std::string_view(known.text) == separator)
            name += "_" + std::string(known.name);
    return name;
}

// Combine runs every scenario under each of the four separators. The Values list must stay in step
// with the separators table, or names lose their suffix.
INSTANTIATE_TEST_SUITE_P(Table, EngineScenario,
    ::testing::Combine(::testing::Range<std::size_t>(0, scenarios().size()),
        ::testing::Values(".", ",", "\u066B", "::")),
    scenarioName);

// A test name for a row run under "." and under the Arabic separator: the row's intent, and
// "_Arabic" for the second.
const auto separatorRowName = [](const auto& info) {
    const bool point = std::string_view(std::get<1>(info.param)) == ".";
    // std::get<0> is the row struct here, not an index, so this works for any row type with an
    // intent.
    return testing::rowName(std::get<0>(info.param).intent) + (point ? "" : "_Arabic");
};

// Answers as a person expects them: the exact decimal answer where it has at most 15 digits,
// otherwise the IEEE result, shown in 15 digits.
struct AnswerCase {
    // Failure message and, through rowName, the test name.
    const char* intent;
    // Pressed on a reset engine. May be built at run time, as the long zero strings are.
    std::string keys;
    const char* readout; // "." stands for the separator
};

// Each row runs under both "." and the Arabic separator.
class ExactAnswers : public ::testing::TestWithParam<std::tuple<AnswerCase, const char*>> { };

TEST_P(ExactAnswers, ShowWhatAPersonExpects)
{
    const auto& [row, separator] = GetParam();
    // A fresh engine per row: the answer depends only on the keys.
    EngineFixture f(separator);
    pressKeys(f.engine, row.keys);
    EXPECT_EQ(f.engine.readoutText(), localized(row.readout, separator)) << row.intent;
}

// The rows set exact decimal answers against raw IEEE ones. 0.1 + 0.2 shows 0.3, where the IEEE
// sum is 0.30000000000000004. Likewise 2 / 3 has no short exact answer, so its double is shown
// rounded at the 15th digit as 0.666666666666667. The tie rows show rounding from the double:
// 100000000000003 + 0.5 shows 100000000000004.
INSTANTIATE_TEST_SUITE_P(Table, ExactAnswers,
    ::testing::Combine(
        ::testing::Values(AnswerCase {"0.1 + 0.2 = is 0.3", "0.1 + 0.2 =", "0.3"},
            AnswerCase {"100 - 99.9 = is 0.1", "100 - 99.9 =", "0.1"},
            AnswerCase {"100 - 99.9 - .1 = is 0", "100 - 99.9 - .1 =", "0"},
            AnswerCase {"1.1 X 3 = is 3.3", "1.1 X 3 =", "3.3"},
            AnswerCase {"4.35 X 100 = is 435", "4.35 X 100 =", "435"},
            AnswerCase {".3 / .1 = is 3", ".3 / .1 =", "3"},
            AnswerCase {"an exact quotient: 1 / 1024", "1 / 1024 =", "0.0009765625"},
            AnswerCase {"1 / 3 X 3 = is 1 through the full double", "1 / 3 X 3 =", "1"},
            AnswerCase {"2 / 3 = rounds in the 15th digit", "2 / 3 =", "0.666666666666667"},
            AnswerCase {
                "33 + 7 % - 2.31 = is 0 through the percent product", "33 + 7 % - 2.31 =", "0"},
            AnswerCase {"a product of 17 digits stays IEEE, shown in 15",
                "1.23456789 X 9.87654321 =", "12.1932631112635"},
            AnswerCase {"0.1 + 0.2 - 0.3 = is exactly 0", "0.1 + 0.2 - 0.3 =", "0"},
            AnswerCase {"a negative answer", "- 0.1 - 0.2 =", "-0.3"},
            AnswerCase {"15 digits stay plain", "99999999999999 + 0.9 =", "99999999999999.9"},
            AnswerCase {
                "an answer of 1E+15 turns to the exponent form", "999999999999999 + 1 =", "1E+15"},
            AnswerCase {"a sum rounds in the 15th digit, carrying into the exponent form",
                "999999999999999 + .9 =", "1E+15"},
            AnswerCase {
                "operands of 15 digits are exact", "999999999999999 - 999999999999998 =", "1"},
            AnswerCase {"a huge exact product", "100000000 X 100000000 X 100000000 =", "1E+24"},
            // 5^21 × 2^21: the coefficients' product, 10^21, is past 64 bits.
            AnswerCase {"a product past 64 bits that is short again",
                "4768.37158203125 X 2097152 =", "10000000000"},
            AnswerCase {"a negative product past 64 bits",
                "- 4768.37158203125 X 2097152 =", "-10000000000"},
            AnswerCase {"a quotient proved exact by a product past 64 bits",
                "1000000 / 2097152 =", "0.476837158203125"},
            // Subtracting the 15 digits shown leaves the IEEE result's last bits, which x87
            // arithmetic, rounding twice, gets wrong.
            AnswerCase {"the last bits of an IEEE quotient",
                "8193 / 482.6169143 - 16.9761973881155 =", "-4.61852778244065E-14"},
            AnswerCase {"the last bits of an IEEE product",
                "11.841 X 548358844.522 - 6493117077.985 =", "1.9073486328125E-6"},
            AnswerCase {"the last bits of an IEEE sum",
                "42548356 + 98.389476154 - 42548454.3894762 =", "-4.4703483581543E-8"},
            AnswerCase {"a tiny exact product", ".000001 X .000001 =", "1E-12"},
            AnswerCase {"0.00001 is still plain", ".001 X .01 =", "0.00001"},
            // An answer whose 16th digit is a 5 is rounded from its double: one that holds the
            // tie exactly keeps an even 15th digit, one a little below the tie rounds down.
            AnswerCase {"an exact tie at the 16th digit keeps an even digit",
                "100000000000002 + 0.5 =", "100000000000002"},
            AnswerCase {"an exact tie at the 16th digit rounds up to an even digit",
                "100000000000003 + 0.5 =", "100000000000004"},
            AnswerCase {"a sum whose double lies below the tie rounds down",
                "2.00000000000002 + 0.000000000000005 =", "2.00000000000002"},
            AnswerCase {"the smallest double shows the one digit it holds",
                smallestDouble + " X 1 =", "5E-324"},
            AnswerCase {"a product below 1E-308 shows the digits its double holds",
                "." + std::string(322, '0') + "1 X 3 =", "3E-323"},
            AnswerCase {"a quotient below 1E-308 shows the digits its double holds",
                "." + std::string(319, '0') + "1 / 3 =", "3.335E-321"},
            AnswerCase {"15 digits just above 1E-308 stay",
                "." + std::string(307, '0') + "222507385850721 X 1 =", "2.22507385850721E-308"},
            AnswerCase {"a product below a double's range is 0",
                "." + std::string(200, '0') + "1 X ." + std::string(200, '0') + "1 =", "0"},
            AnswerCase {
                "dividing by zero still warns and keeps the operand", "0.1 + 0.2 / 0 =", "0.3"}),
        ::testing::Values(".", "\u066B")),
    separatorRowName);

// Without a fixture, so that it sees the engine as constructed, before resetState().
TEST(EngineStart, NewEngineHoldsEmptyValuesUntilReset)
{
    RecordingHost host;
    // A comma separator, so the reset readout "0," shows that the separator given here is the one
    // used.
    CalculatorEngine engine(host, ",");
    EXPECT_TRUE(engine.accumulator().isEmpty());
    EXPECT_TRUE(engine.operand().isEmpty());
    EXPECT_TRUE(engine.capturedReadout().isEmpty());
    EXPECT_EQ(engine.operandCount(), 0);
    EXPECT_EQ(engine.pointEntered(), 0);
    // Construction alone shows and reports nothing to the host.
    EXPECT_TRUE(host.events.empty());
    engine.resetState();
    // Reset shows the zero entry exactly once.
    EXPECT_EQ(host.events, std::vector<std::string> {"readout 0,"});
    EXPECT_EQ(engine.entryState(), Value::ofText("NONE"));
    EXPECT_EQ(engine.pendingOperator(), Value::ofText(" "));
}

// The whole sequence of calls the host sees for one key, after some keys already pressed.
struct HostCallsCase {
    // Failure message and test name.
    const char* intent;
    // Keys pressed first; their events are cleared before the key under test.
    std::string before;
    // The key whose calls are recorded; a single key in every row.
    const char* key;
    // The exact sequence expected, so both order and count matter: a readout shown twice must
    // appear twice.
    std::vector<std::string> events;
};

// Runs only under ".", so events are written with a literal point.
class HostCalls : public ::testing::TestWithParam<HostCallsCase> { };

TEST_P(HostCalls, ComeInTheOrderOfTheSteps)
{
    const HostCallsCase& row = GetParam();
    EngineFixture f(".");
    // Clearing the record after the setup keys leaves only the key under test's calls.
    pressKeys(f.engine, row.before);
    f.host.forget();
    pressKeys(f.engine, row.key);
    // Whole-vector equality, so an extra readout or a missing refusal fails the row.
    EXPECT_EQ(f.host.events, row.events) << row.intent;
}

// A digit under a pending minus shows three readouts: the separator alone, then "4.", then "-4.".
// While stuck after two percent keys, operators and equals are refused but digits are typed as
// ever.
INSTANTIATE_TEST_SUITE_P(Table, HostCalls,
    ::testing::Values(HostCallsCase {"a first digit shows the separator alone, then the digit", "",
                          "7", {"readout .", "readout 7."}},
        HostCallsCase {"a further digit shows once", "7", "8", {"readout 78."}},
        HostCallsCase {"a digit under a pending minus shows three times", "-", "4",
            {"readout .", "readout 4.", "readout -4."}},
        HostCallsCase {"C shows the zero entry twice", "1 + 2", "C", {"readout 0.", "readout 0."}},
        HostCallsCase {"CE shows the zero entry once", "1 + 2", "CE", {"readout 0."}},
        HostCallsCase {"the point inside an entry shows nothing", "7", ".", {}},
        HostCallsCase {"an operator that only takes an operand shows nothing", "7", "+", {}},
        HostCallsCase {"an evaluation shows its result once", "7 + 1", "=", {"readout 8"}},
        HostCallsCase {"a division by zero warns, then shows the accumulator", "6 / 0", "=",
            {"warning OxilC Error: Can't divide by zero", "readout 6."}},
        HostCallsCase {"the percent key shows once", "7", "%", {"readout 0.07"}},
        HostCallsCase {"a digit that would calculate as 0 is refused", "." + zerosToTheSmallest,
            "1", {"refused"}},
        HostCallsCase {"an operator key while stuck after two percent keys is refused", "5 + 3 % %",
            "+", {"refused"}},
        HostCallsCase {"and so is equals, with a number typed", "5 + 3 % % 2", "=", {"refused"}},
        HostCallsCase {
            "a digit while stuck is typed as ever", "5 + 3 % %", "2", {"readout .", "readout 2."}}),
    [](const auto& info) { return testing::rowName(info.param.intent); });

// Backspace, then what the user sees: the readouts that one Backspace shows, the readout and
// tag it leaves, and the readout after the keys that follow.
struct EraseCase {
    // Failure message and test name.
    const char* intent;
    // Keys pressed before the one Backspace; may themselves hold Backspace keys.
    const char* before;
    // Readouts that one Backspace shows, in order. Empty means it shows nothing and the readout
    // must stay as it was.
    std::vector<std::string> shown; // "." stands for the separator
    // Entry tag left by the Backspace. A Backspace that empties the entry leaves CE, as the key
    // does.
    const char* tag;
    // Readout after the keys in `then`. It is declared, and so listed in rows, before those keys.
    const char* after;
    // Keys pressed after the Backspace, to show what state it left.
    const char* then;
};

// Runs each row under "." and the Arabic separator.
class EraseLast : public ::testing::TestWithParam<std::tuple<EraseCase, const char*>> { };

TEST_P(EraseLast, UndoesTheLastDigitOrPoint)
{
    const auto& [row, separator] = GetParam();
    EngineFixture f(separator);
    pressKeys(f.engine, row.before);
    // Saved so a Backspace that shows nothing can be checked to leave the readout unchanged.
    const std::string before = f.engine.readoutText();
    f.host.forget();
    // Called directly rather than through a key, so exactly one Backspace is measured.
    f.engine.eraseLast();
    std::vector<std::string> shown;
    for (const std::string& text : row.shown)
        shown.push_back("readout " + localized(text, separator));
    EXPECT_EQ(f.host.events, shown) << row.intent;
    // With nothing shown the readout must be what it was; otherwise it is the last readout shown.
    EXPECT_EQ(
        f.engine.readoutText(), shown.empty() ? before : localized(row.shown.back(), separator))
        << row.intent;
    EXPECT_EQ(f.engine.entryState(), Value::ofText(row.tag)) << row.intent;
    pressKeys(f.engine, row.then);
    EXPECT_EQ(f.engine.readoutText(), localized(row.after, separator)) << row.intent;
}

// Positional rows fill intent, before, shown, tag, after, then. In the first row, 12.5 becomes
// "12.", the point still typed, so 7 gives 12.7; a second Backspace removes the point, so 7 gives
// 127. Backspace does nothing after a result, an operator, the start, or a waiting minus sign.
INSTANTIATE_TEST_SUITE_P(Table, EraseLast,
    ::testing::Combine(
        ::testing::Values(EraseCase {"12.5 then Backspace leaves the point typed", "12.5", {"12."},
                              "NUMS", "12.7", "7"},
            EraseCase {"12.5 then Backspace twice undoes the point", "12.5 \u232B", {"12."}, "NUMS",
                "127.", "7"},
            EraseCase {
                "a digit ahead of the separator goes", "123", {"12."}, "NUMS", "1.", "\u232B"},
            EraseCase {"the last digit goes as by CE", "5", {"0."}, "CE", "3.", "3"},
            EraseCase {"a negative entry's last digit keeps the sign of the start", "- 5", {"-0."},
                "NEG", "-3.", "3"},
            EraseCase {"a negative second operand's last digit keeps its sign", "9 - - 5", {"-"},
                "NEG", "12", "3 ="},
            EraseCase {"a lone zero left goes as by CE", "07", {"0."}, "CE", "0.", ""},
            EraseCase {"leading zeros stay while more than one is left", "007", {"00."}, "NUMS",
                "00.", ""},
            EraseCase {"the point of 0. goes as by CE", ".", {"0."}, "CE", "0.", ""},
            EraseCase {"the point of -0. goes, the sign stays", "- .", {"-0."}, "NEG", "-4.", "4"},
            EraseCase {"a calculation goes on after it", "5 + 12", {"1."}, "NUMS", "6", "="},
            EraseCase {"after a result it does nothing", "2 + 3 =", {}, "OPS", "5", ""},
            EraseCase {"after an operator it does nothing", "12 +", {}, "OPS", "12.", ""},
            EraseCase {"after the start it does nothing", "", {}, "NONE", "0.", ""},
            EraseCase {"while a minus sign waits it does nothing", "5 + -", {}, "NEG", "-", ""}),
        ::testing::Values(".", "\u066B")),
    separatorRowName);

// A pasted text, then what the user sees: whether it is taken, what it shows, and the readout
// after the keys that follow.
struct PasteCase {
    // Failure message and test name.
    const char* intent;
    // Keys pressed before the paste.
    const char* before;
    // The text is localized, so a literal "." in it becomes the separator under test.
    const char* pasted; // "." stands for the separator
    // The one readout a taken paste shows. Null means the paste must return false, record one
    // refusal and change nothing.
    const char* shown; // nullptr: refused, nothing shown
    // Keys pressed after the paste, to show it acts like a typed entry.
    const char* then;
    // Readout after `then`.
    const char* after;
};

// The c_str() pointers in the rows point into namespace-scope strings that are never changed, so
// they stay valid for every run.
class PasteNumber : public ::testing::TestWithParam<std::tuple<PasteCase, const char*>> { };

TEST_P(PasteNumber, ReplacesTheEntryAsIfTyped)
{
    const auto& [row, separator] = GetParam();
    EngineFixture f(separator);
    pressKeys(f.engine, row.before);
    // Saved so a refused paste can be shown to leave both readout and tag as they were.
    const std::string before = f.engine.readoutText();
    const Value tag = f.engine.entryState();
    f.host.forget();
    const bool taken = f.engine.pasteNumber(localized(row.pasted, separator));
    // The return value alone says whether the paste was taken; it must agree with the row's shown
    // field.
    EXPECT_EQ(taken, row.shown != nullptr) << row.intent;
    if (row.shown != nullptr) {
        EXPECT_EQ(
            f.host.events, std::vector<std::string> {"readout " + localized(row.shown, separator)})
            << row.intent;
        // A taken paste always leaves an entry being typed, whatever the tag was before.
        EXPECT_EQ(f.engine.entryState(), Value::ofText("NUMS")) << row.intent;
    } else {
        // A refusal is recorded as one event and nothing is shown.
        EXPECT_EQ(f.host.events, std::vector<std::string> {"refused"}) << row.intent;
        EXPECT_EQ(f.engine.readoutText(), before) << row.intent;
        EXPECT_EQ(f.engine.entryState(), tag) << row.intent;
    }
    pressKeys(f.engine, row.then);
    EXPECT_EQ(f.engine.readoutText(), localized(row.after, separator)) << row.intent;
}

// A paste after a pending minus combines with it: "2 + -" then "-7" shows "7." and "=" gives 9.
// Refusals cover non-numbers, exponents, signs other than one leading minus, more than 15
// significant digits (trailing zeros count), and numbers that would calculate as 0.
INSTANTIATE_TEST_SUITE_P(Table, PasteNumber,
    ::testing::Combine(
        ::testing::Values(PasteCase {"a number with a fraction keeps its point typed", "", "1234.5",
                              "1234.5", "6", "1234.56"},
            PasteCase {"a whole number is an entry without a point", "", "42", "42.", "1", "421."},
            PasteCase {"a lone fraction starts at 0", "", ".5", "0.5", "", "0.5"},
            PasteCase {
                "a trailing separator counts as the typed point", "", "7.", "7.", "5", "7.5"},
            PasteCase {"leading zeros stay as typed", "", "007", "007.", "", "007."},
            PasteCase {"it replaces the number being typed", "5 + 99", "3", "3.", "=", "8"},
            PasteCase {"a negative second operand", "2 +", "-7", "-7.", "=", "-5"},
            PasteCase {"a pending minus sign makes it negative", "2 + -", "7", "-7.", "=", "-5"},
            PasteCase {
                "a pending minus sign flips a negative number", "2 + -", "-7", "7.", "=", "9"},
            PasteCase {
                "after a result it starts a new operand", "2 + 3 =", "4", "4.", "+ 1 =", "5"},
            PasteCase {"words are refused", "12", "abc", nullptr, "3", "123."},
            PasteCase {"an exponent is refused", "12", "1E5", nullptr, "", "12."},
            PasteCase {"two separators are refused", "12", "1.2.3", nullptr, "", "12."},
            PasteCase {"an empty clipboard is refused", "", "", nullptr, "", "0."},
            PasteCase {"a lone minus is refused", "", "-", nullptr, "", "0."},
            PasteCase {"a lone separator is refused", "", ".", nullptr, "", "0."},
            PasteCase {"a plus sign is refused", "", "+5", nullptr, "", "0."},
            PasteCase {"a blank inside is refused", "", "1 2", nullptr, "", "0."},
            PasteCase {"15 significant digits are taken", "", "-0.00123456789012345",
                "-0.00123456789012345", "", "-0.00123456789012345"},
            PasteCase {
                "16 significant digits are refused", "7", "1234567890123456", nullptr, "", "7."},
            PasteCase {"trailing zeros count", "7", "1.000000000000000", nullptr, "", "7."},
            PasteCase {"the smallest double is taken", "", smallestDouble.c_str(),
                smallestDouble.c_str(), "X 1 =", "5E-324"},
            PasteCase {"a number that calculates as 0 is refused, so nothing is divided by it",
                "1 /", belowTheSmallest.c_str(), nullptr, "=", "1."},
            PasteCase {"below 1E-308 the digits that a double holds are taken", "",
                fiveDigitsHeld.c_str(), fiveDigitsHeld.c_str(), "X 1 =", "1.2347E-320"},
            PasteCase {"below 1E-308 more digits than the double holds are refused", "7",
                moreDigitsThanHeld.c_str(), nullptr, "", "7."}),
        ::testing::Values(".", "\u066B")),
    separatorRowName);

// Copy drops only the trailing separator of an entry. "- ." copies "-0", "5 + -" copies the lone
// minus, and a result like 0.25 keeps its separator.
TEST(CopyText, DropsOnlyTheTrailingSeparatorOfAnEntry)
{
    struct Row {
        const char* keys;
        const char* copied; // "." stands for the separator
    };
    // Row "7 . " has a trailing blank, which pressKeys must tolerate.
    const Row rows[] = {{"", "0"}, {"1 2", "12"}, {"1 2 . 5", "12.5"}, {"- .", "-0"}, {"7 . ", "7"},
        {"5 + -", "-"}, {"1 / 4 =", "0.25"}, {"2 X 3 =", "6"}};
    for (const char* separator : {".", "\u066B"}) {
        for (const Row& row : rows) {
            // A fresh engine per row and separator, so rows do not affect each other.
            EngineFixture f(separator);
            pressKeys(f.engine, row.keys);
            EXPECT_EQ(f.engine.copyText(), localized(row.copied, separator)) << row.keys;
        }
    }
}

// Keys pressed from inside the warning callback must leave no trace: afterwards the engine still
// shows 6., counts one operand and holds "=".
TEST(EngineReentry, KeysPressedWhileTheWarningIsOpenAreDropped)
{
    EngineFixture f(".");
    // Runs when the host is told to warn, while the "=" of "6 / 0 =" is still being handled.
    f.host.onWarning = [&] { pressKeys(f.engine, "9 + C CE . %"); };
    pressKeys(f.engine, "6 / 0 =");
    // The last readout shown is the kept operand, not anything the nested keys would show.
    EXPECT_EQ(f.host.readouts.back(), "6.");
    EXPECT_EQ(f.engine.operandCount(), 1);
    EXPECT_EQ(f.engine.pendingOperator(), Value::ofText("="));
    // The engine still takes keys normally once the warning is over.
    pressKeys(f.engine, "1 =");
    EXPECT_EQ(f.engine.readoutText(), "1");
}

// Each percent key after "1 + 2 % %" adds to the count. 40000 presses would pass 32767, the
// largest signed 16-bit value, yet the count stops there rather than wrapping.
TEST(EngineLimits, OperandCountStopsAtItsLargestValue)
{
    EngineFixture f(".");
    pressKeys(f.engine, "1 + 2 % %");
    for (int i = 0; i < 40000; ++i)
        f.engine.applyPercent();
    // While stuck, the digit is typed but "+" is refused, so the readout stays 5. and the count is
    // unchanged.
    pressKeys(f.engine, "5 +");
    EXPECT_EQ(f.engine.operandCount(), 32767);
    EXPECT_EQ(f.engine.readoutText(), "5.");
    // C clears the stuck state, and ordinary arithmetic works again.
    pressKeys(f.engine, "C 2 X 3 =");
    EXPECT_EQ(f.engine.readoutText(), "6");
}

// A comma separator and 10000 zeros after the point, far longer than any double's digits.
TEST(EngineLimits, TenThousandLeadingZerosAfterThePointAreAnEntryOfZero)
{
    EngineFixture f(",");
    f.engine.enterPoint();
    for (int i = 0; i < 10000; ++i)
        f.engine.enterDigit("0");
    // Every zero was taken: none counts toward the 15 significant digits. A digit after them
    // would show a number that calculates as 0, and is refused.
    EXPECT_EQ(std::count(f.host.events.begin(), f.host.events.end(), "refused"), 0);
    f.engine.enterDigit("1");
    // After the refused 1, the entry still holds the point and every zero.
    EXPECT_EQ(f.engine.readoutText(), "0," + std::string(10000, '0'));
    EXPECT_EQ(f.host.events.back(), "refused");
    // The long entry counts as 0, so 0 + 1 shows 1.
    pressKeys(f.engine, "+ 1 =");
    EXPECT_EQ(f.engine.readoutText(), "1");
}

// An entry of 15 significant digits, then one more key: a digit is refused without a trace,
// anything else works as ever.
struct EntryDigitsCase {
    // Failure message and test name.
    const char* intent;
    // An entry built to the digit limit, or just under it.
    std::string keys;
    // The one key whose effect is checked.
    const char* key;
    // The readout after the key; it equals the old readout when the key is refused.
    std::string readout; // after the key; "." stands for the separator
    // True means the key records exactly one refusal and leaves tag and point state unchanged;
    // false means no refusal at all.
    bool refused;
    // Keys pressed afterwards; ignored unless `after` is set.
    const char* then = "";
    // Null skips the follow-up check.
    const char* after = nullptr; // the readout after `then`
};

class EntryDigits : public ::testing::TestWithParam<std::tuple<EntryDigitsCase, const char*>> { };

TEST_P(EntryDigits, HoldAtMostFifteenSignificantDigits)
{
    const auto& [row, separator] = GetParam();
    EngineFixture f(separator);
    pressKeys(f.engine, row.keys);
    // Saved so a refused digit can be shown to leave the tag and point state untouched.
    const Value tag = f.engine.entryState();
    const auto point = f.engine.pointEntered();
    f.host.forget();
    pressKeys(f.engine, row.key);
    EXPECT_EQ(f.engine.readoutText(), localized(row.readout, separator)) << row.intent;
    if (row.refused) {
        EXPECT_EQ(f.host.events, std::vector<std::string> {"refused"}) << row.intent;
        EXPECT_EQ(f.engine.entryState(), tag) << row.intent;
        EXPECT_EQ(f.engine.pointEntered(), point) << row.intent;
    } else {
        // A key that is not refused must not record a refusal event, though it may show any number
        // of readouts.
        EXPECT_EQ(std::count(f.host.events.begin(), f.host.events.end(), "refused"), 0)
            << row.intent;
    }
    if (row.after) {
        pressKeys(f.engine, row.then);
        EXPECT_EQ(f.engine.readoutText(), localized(row.after, separator)) << row.intent;
    }
}

// 123456789012345 takes no 16th digit, yet "+ 1 =" still gives 123456789012346. Zeros before the
// first nonzero digit do not count, so 0.000 with fourteen 1s takes a 2 but not a following 3. "+"
// starts a fresh operand: 6 is taken and 123456789012345 + 6 gives 123456789012351.
INSTANTIATE_TEST_SUITE_P(Table, EntryDigits,
    ::testing::Combine(
        ::testing::Values(EntryDigitsCase {"a 16th digit is refused", "123456789012345", "6",
                              "123456789012345.", true, "+ 1 =", "123456789012346"},
            EntryDigitsCase {"a 16th digit after the point is refused", "1234567890.12345", "6",
                "1234567890.12345", true, "⌫ 9", "1234567890.12349"},
            EntryDigitsCase {
                "trailing zeros count", "100000000000000", "0", "100000000000000.", true},
            EntryDigitsCase {"a negative entry holds 15 digits too", "- 999999999999999", "9",
                "-999999999999999.", true, "- 1 =", "-1E+15"},
            EntryDigitsCase {"leading zeros do not count", "0.000" + std::string(14, '1'), "2",
                "0.000111111111111112", false, "3", "0.000111111111111112"},
            EntryDigitsCase {"zeros before the first nonzero digit do not count", "000000000000000",
                "7", "0000000000000007.", false},
            EntryDigitsCase {"the point still goes in", "123456789012345", ".", "123456789012345.",
                false, "6", "123456789012345."},
            EntryDigitsCase {"Backspace makes room for a digit", "123456789012345", "⌫",
                "12345678901234.", false, "9", "123456789012349."},
            EntryDigitsCase {"the next operand starts afresh", "123456789012345 +", "6", "6.",
                false, "=", "123456789012351"},
            EntryDigitsCase {"a digit that would calculate as 0 is refused",
                "." + zerosToTheSmallest, "1", "0." + zerosToTheSmallest, true,
                "5 X 1 =", "5E-324"},
            EntryDigitsCase {"below 1E-308 a digit more than the double holds is refused",
                moreDigitsThanHeld.substr(0, moreDigitsThanHeld.size() - 1), "5",
                moreDigitsThanHeld.substr(0, moreDigitsThanHeld.size() - 1), true, "7",
                fiveDigitsHeld.c_str()}),
        ::testing::Values(".", "\u066B")),
    separatorRowName);

} // namespace
} // namespace oxilc
