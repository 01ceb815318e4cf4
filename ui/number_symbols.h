// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

#pragma once

#include "engine/pasted_number.h"

#include <QLocale>

#include <string>

namespace oxilc {

// How the window writes and reads numbers under a locale. The keys and the readout write the
// digits 0 to 9, so where the locale's own digits are others (Arabic, Persian, Bengali, ...)
// the separators are the ones that such a locale uses with those digits: "." and ",".
class NumberSymbols {
public:
    explicit NumberSymbols(const QLocale& locale);

    // The decimal separator for the engine, as UTF-8.
    const std::string& decimalSeparator() const { return m_notation.decimalSeparator; }
    // The separators and group sizes for reading a pasted number; the sizes are read off the
    // locale's own writing of 123456789, as QLocale keeps them to itself.
    const PastedNumber::Notation& notation() const { return m_notation; }

private:
    PastedNumber::Notation m_notation;
};

} // namespace oxilc
