// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace oxilc {

// A dynamically typed value: empty, a signed 16-bit integer, a text or a double.
// Assigning a Value copies it; no Value ever refers to another.
class Value {
public:
    enum class Kind { Empty, Integer, Text, Double };

    // A default-made Value is empty.
    Value() = default;

    static Value ofInteger(std::int16_t integer) { return Value(Storage(integer)); }
    static Value ofText(std::string text) { return Value(Storage(std::move(text))); }
    static Value ofDouble(double number) { return Value(Storage(number)); }

    Kind kind() const { return static_cast<Kind>(m_storage.index()); }
    bool isEmpty() const { return kind() == Kind::Empty; }

    // The held content; calling the accessor of another kind is a programming error.
    std::int16_t asInteger() const { return std::get<std::int16_t>(m_storage); }
    const std::string& asText() const { return std::get<std::string>(m_storage); }
    double asDouble() const { return std::get<double>(m_storage); }

    // True when the Value holds a text equal to `text`: same length, same bytes, case distinct.
    bool holdsText(std::string_view text) const
    {
        const auto* held = std::get_if<std::string>(&m_storage);
        return held != nullptr && *held == text;
    }

    // Same kind and same content; a double compares by IEEE equality.
    bool operator==(const Value&) const = default;

private:
    // The alternatives are in the order of Kind, so index() maps onto it.
    using Storage = std::variant<std::monostate, std::int16_t, std::string, double>;
    explicit Value(Storage storage) : m_storage(std::move(storage)) { }

    Storage m_storage;
};

} // namespace oxilc
