// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

#pragma once

#include "engine/calculator_key.h"
#include "ui/typed_keys.h"

#include <QRect>

#include <array>
#include <cstdint>
#include <string_view>

namespace oxilc {

// One key of the window: everything that tells it apart from the other eighteen.
struct WindowKey {
    const char* name; // object name; a group's keys add their index ("Number7")
    const CalculatorKey* engine; // its caption and the engine operation that its handler calls
    const char* spoken; // the accessible name that a screen reader says, in English
    std::int16_t index; // index within the group, or -1 for a key of its own
    QRect geometry; // client-area pixels at 96 dpi
    const char* face; // nullptr: the client area's font
    int tabIndex;
    TypedKeys typed;
    // Whether a screen reader hears the readout after the key: not after a digit or the
    // point, which the reader already names as they are pressed or typed.
    bool announcesReadout;

    // The key of the group `name` ("Number", "Operator") with `index`; a key that the table
    // lacks is a fault of the program, which ends it.
    static const WindowKey& inGroup(std::string_view name, std::int16_t index);
};

// The window's keys, one for each of the engine's, with what is typed for each: the one place
// that says which keys a person can type, which the window, its tests and the documents' test
// read.
extern const std::array<WindowKey, calculatorKeys.size()> windowKeys;

} // namespace oxilc
