// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

// Random sums, differences, products and quotients typed into the engine, checked against a
// decimal long-hand reference on digit strings that shares no code with the engine: the readout
// is the exact answer whenever it has at most 15 significant digits, and otherwise lies within
// one unit in the 15th digit of the IEEE result.
#include "engine/calculator_engine.h"
#include "tests/press_key.h"
#include "tests/recording_host.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <string>

namespace oxilc {
namespace {

// Magnitudes as digit strings without leading zeros ("0" for zero).
std::string trimmed(std::string digits)
{
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? "0" : digits.substr(first);
}

int compare(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

std::string plus(const std::string& a, const std::string& b)
{
    std::string sum;
    int carry = 0;
    for (std::size_t i = 0; i < std::max(a.size(), b.size()) || carry; ++i) {
        const int x = i < a.size() ? a[a.size() - 1 - i] - '0' : 0;
        const int y = i < b.size() ? b[b.size() - 1 - i] - '0' : 0;
        sum.insert(sum.begin(), static_cast<char>('0' + (x + y + carry) % 10));
        carry = (x + y + carry) / 10;
    }
    return trimmed(sum);
}

// a - b for a >= b.
std::string minus(const std::string& a, const std::string& b)
{
    std::string difference;
    int borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        int x = a[a.size() - 1 - i] - '0' - borrow;
        const int y = i < b.size() ? b[b.size() - 1 - i] - '0' : 0;
        borrow = x < y ? 1 : 0;
        x += borrow * 10;
        difference.insert(difference.begin(), static_cast<char>('0' + x - y));
    }
    return trimmed(difference);
}

std::string times(const std::string& a, const std::string& b)
{
    std::string product = "0";
    for (std::size_t i = 0; i < b.size(); ++i) {
        std::string partial = "0";
        for (int k = 0; k < b[i] - '0'; ++k)
            partial = plus(partial, a);
        product = plus(product + "0", partial);
    }
    return trimmed(product);
}

// A signed decimal: magnitude × 10^-scale.
struct Decimal {
    bool negative = false;
    std::string magnitude = "0";
    int scale = 0;
};

Decimal scaledTo(Decimal d, int scale)
{
    d.magnitude
        = trimmed(d.magnitude + std::string(static_cast<std::size_t>(scale - d.scale), '0'));
    d.scale = scale;
    return d;
}

Decimal sum(Decimal a, Decimal b)
{
    const int scale = std::max(a.scale, b.scale);
    a = scaledTo(a, scale);
    b = scaledTo(b, scale);
    Decimal s;
    s.scale = scale;
    if (a.negative == b.negative) {
        s.negative = a.negative;
        s.magnitude = plus(a.magnitude, b.magnitude);
    } else if (compare(a.magnitude, b.magnitude) >= 0) {
        s.negative = a.negative;
        s.magnitude = minus(a.magnitude, b.magnitude);
    } else {
        s.negative = b.negative;
        s.magnitude = minus(b.magnitude, a.magnitude);
    }
    return s;
}

Decimal product(const Decimal& a, const Decimal& b)
{
    return {a.negative != b.negative, times(a.magnitude, b.magnitude), a.scale + b.scale};
}

// The quotient if it ends within `places` digits after the point, by long division.
std::optional<Decimal> quotient(const Decimal& a, const Decimal& b, int places)
{
    std::string dividend = a.magnitude + std::string(static_cast<std::size_t>(places), '0');
    std::string remainder = "0";
    std::string digits;
    for (char c : dividend) {
        remainder = trimmed(remainder + c);
        int digit = 0;
        while (compare(remainder, b.magnitude) >= 0) {
            remainder = minus(remainder, b.magnitude);
            ++digit;
        }
        digits += static_cast<char>('0' + digit);
    }
    if (remainder != "0")
        return std::nullopt;
    return Decimal {a.negative != b.negative, trimmed(digits), a.scale - b.scale + places};
}

// The text of an exact decimal as a person reads it, if it has at most 15 significant digits.
std::optional<std::string> shown(const Decimal& d)
{
    if (d.magnitude == "0")
        return "0";
    std::string digits = d.magnitude;
    int lowestPower = -d.scale;
    while (digits.back() == '0') {
        digits.pop_back();
        ++lowestPower;
    }
    if (digits.size() > 15)
        return std::nullopt;
    const int leadingPower = lowestPower + static_cast<int>(digits.size()) - 1;
    std::string text = d.negative ? "-" : "";
    if (leadingPower > 14 || leadingPower < -5) {
        text += digits.substr(0, 1);
        if (digits.size() > 1)
            text += "." + digits.substr(1);
        return text + (leadingPower < 0 ? "E-" : "E+") + std::to_string(std::abs(leadingPower));
    }
    if (leadingPower < 0)
        return text + "0." + std::string(static_cast<std::size_t>(-leadingPower - 1), '0') + digits;
    if (lowestPower >= 0)
        return text + digits + std::string(static_cast<std::size_t>(lowestPower), '0');
    const auto whole = static_cast<std::size_t>(leadingPower + 1);
    return text + digits.substr(0, whole) + "." + digits.substr(whole);
}

// A random short decimal: 1 to 15 digits with the point anywhere among them or before them.
Decimal randomDecimal(std::mt19937_64& random)
{
    Decimal d;
    const int length = std::uniform_int_distribution<int>(1, 15)(random);
    std::string digits;
    for (int i = 0; i < length; ++i)
        digits += static_cast<char>('0' + random() % 10);
    d.magnitude = trimmed(digits);
    d.scale = std::uniform_int_distribution<int>(0, length + 3)(random);
    d.negative = random() % 2 == 1;
    return d;
}

// The keys that type it: a "-" first, then digits with the point.
std::string keysOf(const Decimal& d)
{
    std::string digits = d.magnitude;
    if (static_cast<int>(digits.size()) <= d.scale)
        digits.insert(0, static_cast<std::size_t>(d.scale + 1) - digits.size(), '0');
    std::string typed = digits.substr(0, digits.size() - static_cast<std::size_t>(d.scale));
    if (d.scale > 0)
        typed += "." + digits.substr(digits.size() - static_cast<std::size_t>(d.scale));
    return (d.negative ? "- " : "") + typed;
}

double valueOf(const Decimal& d)
{
    return std::strtod(
        ((d.negative ? "-" : "") + d.magnitude + "e-" + std::to_string(d.scale)).c_str(), nullptr);
}

TEST(ExactAnswerProperty, RandomPairsGiveTheExactAnswerOrTheIeeeResultToFifteenDigits)
{
    std::mt19937_64 random(20261213);
    const char* operators[] = {"+", "-", "X", "/"};
    int exact = 0;
    for (int i = 0; i < 3000; ++i) {
        const Decimal a = randomDecimal(random);
        const Decimal b = randomDecimal(random);
        for (const char* op : operators) {
            const std::string keys = keysOf(a) + " " + op + " " + keysOf(b) + " =";
            double ieee = 0;
            std::optional<Decimal> answer;
            switch (op[0]) {
            case '+':
                answer = sum(a, b);
                ieee = valueOf(a) + valueOf(b);
                break;
            case '-':
                answer = sum(a, Decimal {!b.negative, b.magnitude, b.scale});
                ieee = valueOf(a) - valueOf(b);
                break;
            case 'X':
                answer = product(a, b);
                ieee = valueOf(a) * valueOf(b);
                break;
            default:
                if (b.magnitude == "0")
                    continue;
                answer = quotient(a, b, 45);
                ieee = valueOf(a) / valueOf(b);
                break;
            }
            testing::RecordingHost host;
            CalculatorEngine engine(host, ".");
            engine.resetState();
            testing::pressKeys(engine, keys);
            const std::optional<std::string> text = answer ? shown(*answer) : std::nullopt;
            if (text) {
                ++exact;
                ASSERT_EQ(engine.readoutText(), *text) << keys;
            } else {
                const double back = engine.numbers().parseNumber(engine.readoutText());
                const double unit = std::pow(10.0, std::floor(std::log10(std::abs(ieee))) - 14);
                ASSERT_LE(std::abs(back - ieee), unit) << keys << " shows " << engine.readoutText();
            }
        }
    }
    // Both branches must have been exercised for the property to say anything.
    EXPECT_GT(exact, 3000);
    EXPECT_LT(exact, 11000);
}

} // namespace
} // namespace oxilc
