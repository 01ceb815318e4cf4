// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

#pragma once

#include "engine/calculator_engine.h"
#include "tests/press_key.h"

#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace oxilc {

// Lets test failures print a Value as the tables write it.
inline void PrintTo(const Value& value, std::ostream* out)
{
    switch (value.kind()) {
    case Value::Kind::Empty:
        *out << "empty";
        break;
    case Value::Kind::Integer:
        *out << "int " << value.asInteger();
        break;
    case Value::Kind::Text:
        *out << "«" << value.asText() << "»";
        break;
    case Value::Kind::Double:
        *out << value.asDouble();
        break;
    }
}

} // namespace oxilc

namespace oxilc::testing {

// A test name made of a row's intent: its letters and digits, words joined in CamelCase.
inline std::string rowName(std::string_view intent)
{
    std::string name;
    bool upper = true;
    for (char c : intent) {
        const bool alnum
            = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!alnum) {
            upper = true;
            continue;
        }
        name += upper && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        upper = false;
    }
    return name;
}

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

// Presses keys written as captions separated by blanks; a number such as 12.5 stands for its
// digit and point keys.
inline void pressKeys(CalculatorEngine& engine, std::string_view keys)
{
    std::istringstream words {std::string(keys)};
    for (std::string word; words >> word;) {
        if (word.find_first_not_of("0123456789.") == std::string::npos) {
            for (char key : word)
                press(engine, std::string_view(&key, 1));
        } else {
            press(engine, word);
        }
    }
}

// Writes a readout of the examples, where "." stands for the separator, under `separator`.
inline std::string localized(std::string_view text, std::string_view separator)
{
    std::string out;
    for (char c : text) {
        if (c == '.')
            out += separator;
        else
            out += c;
    }
    return out;
}

} // namespace oxilc::testing
