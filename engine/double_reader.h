// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

#pragma once

#include <system_error>

namespace oxilc {

// Reads a plain ASCII decimal text into a double, correctly rounded and the same on every
// standard library. The engine's number texts reach doubles only here: std::from_chars where the
// library says by its feature macro __cpp_lib_to_chars that it has it for doubles, and otherwise
// the fast_float library, from which libc++ took its reader. libc++ leaves the macro out before
// LLVM 20, which has no reader for doubles, and may leave it out after, while its to_chars is
// incomplete: there fast_float reads, as libc++'s own reader would.
class DoubleReader {
public:
    struct Result {
        const char* end; // the first character not read
        std::errc error;
    };

    // Reads "[-]digits[.digits][e[±]digits]" from the start of [first, last), ignoring every
    // locale, into `value`. A number beyond a double's range (one that would round to infinity,
    // or to zero from a nonzero text) gives result_out_of_range, and a text that starts with no
    // number invalid_argument; either leaves `value` as it was.
    static Result read(const char* first, const char* last, double& value);
};

} // namespace oxilc
