// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace oxilc {

// Reads a clipboard text as the number that a person sees in it, whichever of the usual ways
// it is written, and gives it as an entry text that CalculatorEngine::pasteNumber takes.
// Nothing here reads the C or C++ global locale: the caller says how its locale writes numbers.
class PastedNumber {
public:
    // How the user's locale writes a number.
    struct Notation {
        // The decimal separator, used whole; it is also the one in the entry text returned.
        std::string decimalSeparator = ".";
        // The group separator; empty where the locale does not group digits. Any kind of space
        // here stands for every kind (plain, no-break, narrow no-break, ...) but a tab or a line
        // break, which part two numbers.
        std::string groupSeparator = ",";
        // Digits in the group next to the decimal separator, and in each group left of it
        // (3 and 3 in most locales, 3 and 2 in en_IN's 1,23,45,678).
        int primaryGroup = 3;
        int secondaryGroup = 3;
    };

    // After trimming blanks of any kind (and direction marks), the first of these that reads
    // the whole text wins:
    // 1. the locale's own notation: an optional "-", digits with group separators only where
    //    the locale groups (or none at all), optionally the decimal separator and digits;
    // 2. point decimal with comma groups (1,234.5), then comma decimal with point groups
    //    (1.234,5), each with its groups in place or without any;
    // 3. an exponent form ("2.5E-7", "1e5", the mantissa's decimal sign "." "," or the
    //    locale's), written out plainly; refused when that plain form would hold more than
    //    15 significant digits;
    // 4. spaces of any kind but tabs and line breaks as groups of three, with "." "," or the
    //    locale's decimal sign.
    // The number that wins is refused where it is not the number that its double shows
    // (NumberText::showsAsWritten): 1E-324 calculates as 0, and 4.9E-324 as 5E-324.
    // Each reading is NumberText's, on the text with its digits as 0 to 9. The decimal digits
    // of any script that Unicode has (Arabic-Indic, Persian, Devanagari, full-width, Chakma,
    // Adlam, ...) read as 0 to 9, all of one script, with that script's own separators (Arabic
    // "٫" and "٬", full-width "．" and "，", Adlam "." and "⹁", "." and "," elsewhere) by
    // rules 1 and 4. "−" (U+2212) is a minus sign too, and the direction marks (U+200E, U+200F,
    // U+061C) between a leading minus sign and the digits are dropped: Persian-script locales
    // write -1234.5 as LRM "-" LRM "۱٬۲۳۴٫۵". The result is an optional "-", ASCII digits as
    // pasted, and the locale's decimal separator with the digits after it where the text had
    // one; nothing if no rule reads the text or it is not UTF-8.
    // A text longer than longestText bytes is refused at once, before a byte of it is decoded.
    static std::optional<std::string> read(std::string_view text, const Notation& notation);

    // The longest text, in bytes, that read() reads. The longest number it can give has 324
    // places after the point, 15 digits below 1E-309 written out: "-0.", 309 zeros and 15
    // digits, 327 characters. Even in a script whose digits take four bytes each, with a three-byte
    // sign between every two digits and blanks around, that stays under 2,500 bytes; so no number
    // that a person copies is refused, while a clipboard of megabytes is refused without reading
    // it.
    static constexpr std::size_t longestText = 4096;
};

} // namespace oxilc
