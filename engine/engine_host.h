// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

#pragma once

#include <string_view>

namespace oxilc {

// The translation context of the texts that the engine hands the host to show, the engine's own:
// the host looks each text up there in the user's catalogue.
inline constexpr std::string_view hostTextContext = "oxilc::CalculatorEngine";

// Marks an English text that the engine hands the host to show, and gives the text itself: the
// host shows it in the user's language, and Qt's translation tool, told that this is
// QT_TRANSLATE_NOOP, reads it into the catalogues from here. The tool reads only literal texts,
// so each call names the context again; a context other than hostTextContext does not compile
// where the text is a constant.
constexpr std::string_view hostText(std::string_view context, std::string_view text)
{
    if (context != hostTextContext)
        throw "the engine's texts take hostTextContext as their context";
    return text;
}

// What the window offers the engine: one call per visible effect.
class EngineHost {
public:
    virtual ~EngineHost() = default;
    // Called each time the engine assigns the readout text, with the whole new text.
    virtual void showReadout(std::string_view text) = 0;
    // Called for the divide-by-zero warning; returns once the user has dismissed the modal box.
    virtual void showWarning(std::string_view message, std::string_view title) = 0;
    // Called when the engine refuses a key or a paste, so the person hears that it was not
    // taken: a sixteenth digit, a digit or a paste that would show another number than the one
    // calculated with, or a text that is no number changes nothing; an operator key
    // while the calculation is stuck shows nothing new, but still counts a typed number as an
    // operand and makes the key the pending operator, as every operator key does.
    virtual void refuseKey() = 0;
};

} // namespace oxilc
