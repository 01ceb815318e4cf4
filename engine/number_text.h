// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace oxilc {

// A number text read into its parts. This is the engine's one reader of numbers: the readout's
// texts (LocaleNumbers), the entries that a paste hands the engine (CalculatorEngine) and the
// pasted text itself once its digits are 0 to 9 (PastedNumber) are all read here, so that what
// one of them writes the others read alike. A number text is an optional "-", digits (in groups
// where the reading asks for them), optionally the decimal separator and digits, at least one
// digit in all, and, where the reading asks for one, an optional exponent: "E" or "e", an
// optional "+" or "-", and digits. Nothing here reads the C or C++ global locale.
struct NumberText {
    // Groups of digits ahead of the decimal separator: a full group of `primary` digits next to
    // it, full groups of `secondary` digits left of that, and 1 up to `secondary` digits
    // leftmost (1,234,567 has groups of 3 and 3, en_IN's 12,34,567 of 3 and 2). Digits without
    // any separator are fine too; an empty separator means no groups.
    struct Grouping {
        std::string_view separator;
        int primary = 3;
        int secondary = 3;
    };

    // The whole text as a number without an exponent, its decimal separator used whole however
    // many bytes it has, its digits grouped as `grouping` says or not at all; nothing if it is
    // none.
    static std::optional<NumberText> read(
        std::string_view text, std::string_view decimalSeparator, const Grouping& grouping);
    // The same without groups.
    static std::optional<NumberText> read(std::string_view text, std::string_view decimalSeparator);
    // The whole text as a number without groups and with an optional exponent; nothing if it is
    // none.
    static std::optional<NumberText> readWithExponent(
        std::string_view text, std::string_view decimalSeparator);

    // 0 to 9, the only digits that a number text holds.
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }
    // The zero of the run of ten Unicode decimal digits (general category Nd) that `c` is one
    // of: U+0030 for 0 to 9, U+0660 for the Arabic-Indic digits, U+11136 for Chakma's; 0 when
    // `c` is no decimal digit. The runs are Unicode's own, made into engine/unicode_digits.inc
    // by scripts/make_unicode_digits.py.
    static char32_t digitZero(char32_t c);

    bool negative = false;
    std::string whole; // the digits ahead of the decimal separator, without groups
    bool point = false; // the decimal separator is there
    std::string fraction; // the digits after it
    bool exponentMarked = false; // "E" or "e" follows
    // The exponent's value, clamped at the text's length plus 400 either way: no count of the
    // text's digits brings a number that far out back within a double's range, so everything
    // said of the number below holds for the exponent as written.
    long long exponent = 0;

    // The digits from the first nonzero one on, over both parts: «0.0120» has 3, «100.» 3.
    std::size_t significantDigits() const;
    // The decimal exponent of the first nonzero digit: 2 for «123», -2 for «0.0120», 4 for
    // «1.5E4». Only where significantDigits() is not 0.
    long long magnitude() const;
    // The double nearest to the number; a magnitude beyond a double's range gives ±infinity or
    // ±0, as IEEE rounding would.
    double value() const;
    // Whether the double nearest to the number is shown as this very number (ShortDecimal::shown,
    // trailing zeros aside), so that the number calculated with is the one a person reads. True
    // for zero and for every number of at most 15 significant digits from 1E-307 to below
    // 1E+308; false for one that rounds to zero or infinity, and for one below 2.2E-308 that has
    // more digits than its double holds there (4.9E-324 is the double 5E-324).
    bool showsAsWritten() const;
    // The number written back without groups or exponent: an optional "-", the whole digits
    // and, where there was a point, `decimalSeparator` as given and the fraction.
    std::string text(std::string_view decimalSeparator) const;
};

} // namespace oxilc
