// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

#pragma once

#include "engine/engine_host.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace oxilc::testing {

// An EngineHost that writes down everything the user would see, in order.
class RecordingHost : public EngineHost {
public:
    void showReadout(std::string_view text) override
    {
        readouts.emplace_back(text);
        events.push_back("readout " + std::string(text));
    }
    void showWarning(std::string_view message, std::string_view title) override
    {
        events.push_back("warning " + std::string(title) + " " + std::string(message));
        if (onWarning)
            onWarning();
    }
    void refuseKey() override { events.push_back("refused"); }
    void forget()
    {
        readouts.clear();
        events.clear();
    }

    std::vector<std::string> readouts;
    std::vector<std::string> events;
    std::function<void()> onWarning; // runs while the "box" is open
};

} // namespace oxilc::testing
