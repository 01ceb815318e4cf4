#pragma once

#include <string_view>

namespace oxilc {

// What the window offers the engine: one call per visible effect.
class EngineHost {
public:
    virtual ~EngineHost() = default;
    // Called each time the engine assigns the readout text, with the whole new text.
    virtual void showReadout(std::string_view text) = 0;
    // Called for the divide-by-zero warning; returns once the user has dismissed the modal box.
    virtual void showWarning(std::string_view message, std::string_view title) = 0;
};

} // namespace oxilc
