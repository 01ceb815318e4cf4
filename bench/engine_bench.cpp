// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

// Times single keys and a realistic run of keys through the engine, with a host that shows
// nothing, so the figures are the engine's own cost per key.
#include "engine/calculator_engine.h"
#include "tests/press_key.h"

#include <benchmark/benchmark.h>

#include <string_view>

namespace {

class SilentHost : public oxilc::EngineHost {
public:
    void showReadout(std::string_view text) override { benchmark::DoNotOptimize(text.data()); }
    void showWarning(std::string_view, std::string_view) override { }
    void refuseKey() override { }
};

// A digit key inside an entry; a new entry starts every twelve digits to keep a normal length.
void digitKey(benchmark::State& state)
{
    SilentHost host;
    oxilc::CalculatorEngine engine(host, ".");
    engine.resetState();
    int typed = 0;
    for (auto _ : state) {
        if (++typed == 12) {
            engine.clearEntry();
            typed = 0;
        }
        engine.enterDigit("7");
    }
}
BENCHMARK(digitKey);

// A digit and then "+", which evaluates the pending sum each time; pausing the timer per key
// would cost more than the keys, so the pair is timed together.
void digitThenEvaluation(benchmark::State& state)
{
    SilentHost host;
    oxilc::CalculatorEngine engine(host, ".");
    engine.resetState();
    engine.enterDigit("1");
    engine.applyOperator("+");
    for (auto _ : state) {
        engine.enterDigit("3");
        engine.applyOperator("+");
    }
}
BENCHMARK(digitThenEvaluation);

// A digit and then the percent key, which reads the entry and writes the percentage.
void digitThenPercent(benchmark::State& state)
{
    SilentHost host;
    oxilc::CalculatorEngine engine(host, ".");
    engine.resetState();
    for (auto _ : state) {
        engine.enterDigit("5");
        engine.applyPercent();
    }
}
BENCHMARK(digitThenPercent);

// 24 keys of everyday use (12.5 + 7 X 3 - 4 =, 50 + 10 % =, CE, 9 / 0 =, C), timed per key.
void mixedSequence(benchmark::State& state)
{
    SilentHost host;
    oxilc::CalculatorEngine engine(host, ".");
    engine.resetState();
    constexpr std::string_view keys[] = {"1", "2", ".", "5", "+", "7", "X", "3", "-", "4", "=", "5",
        "0", "+", "1", "0", "%", "=", "CE", "9", "/", "0", "=", "C"};
    for (auto _ : state) {
        for (std::string_view key : keys)
            oxilc::testing::press(engine, key);
    }
    state.SetItemsProcessed(state.iterations() * std::size(keys));
}
BENCHMARK(mixedSequence);

} // namespace

BENCHMARK_MAIN();
