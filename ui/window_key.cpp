// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

#include "ui/window_key.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <cstddef>
#include <string_view>

namespace oxilc {

namespace {

// The engine's key that bears `caption`; a caption that none bears does not compile.
consteval const CalculatorKey* engineKey(std::string_view caption)
{
    const std::size_t index = CalculatorKey::indexOf(caption);
    if (index == calculatorKeys.size())
        throw "no key of the engine bears this caption";
    return &calculatorKeys[index];
}

} // namespace

const std::array<WindowKey, calculatorKeys.size()> windowKeys = {{
    {"Number", engineKey("0"), "0", 0, {0, 104, 32, 24}, "Penyae", 0, {"0"}, false},
    {"Number", engineKey("1"), "1", 1, {0, 128, 32, 24}, "Pyxidium Quick", 1, {"1"}, false},
    {"Number", engineKey("2"), "2", 2, {32, 128, 31, 24}, "Pyxidium Quick", 2, {"2"}, false},
    {"Number", engineKey("3"), "3", 3, {64, 128, 32, 24}, "Pyxidium Quick", 3, {"3"}, false},
    {"Number", engineKey("4"), "4", 4, {0, 152, 32, 24}, "Pyxidium Quick", 4, {"4"}, false},
    {"Number", engineKey("5"), "5", 5, {32, 152, 32, 24}, "Pyxidium Quick", 5, {"5"}, false},
    {"Number", engineKey("6"), "6", 6, {64, 152, 32, 24}, "Pyxidium Quick", 6, {"6"}, false},
    {"Number", engineKey("7"), "7", 7, {0, 176, 32, 24}, "Pyxidium Quick", 7, {"7"}, false},
    {"Number", engineKey("8"), "8", 8, {32, 176, 32, 24}, "Pyxidium Quick", 8, {"8"}, false},
    {"Number", engineKey("9"), "9", 9, {64, 176, 32, 24}, "Penyae", 9, {"9"}, false},
    //: The spoken name of key C, which starts the calculation over.
    {"Cancel", engineKey("C"), QT_TRANSLATE_NOOP("oxilc::Calculator", "Clear"), -1,
        {184, 24, 32, 24}, "Penyae", 10, {"", "", Qt::Key_Escape}, true},
    //: The spoken name of key CE, which drops only the number being typed.
    {"CancelEntry", engineKey("CE"), QT_TRANSLATE_NOOP("oxilc::Calculator", "Clear entry"), -1,
        {152, 24, 32, 24}, "Penyae", 11, {"", "", Qt::Key_Delete}, true},
    //: The spoken name of key +, which adds.
    {"Operator", engineKey("+"), QT_TRANSLATE_NOOP("oxilc::Calculator", "Plus"), 1,
        {184, 56, 32, 24}, "Penyae", 12, {"+", "＋"}, true},
    //: The spoken name of key -, which subtracts or starts a negative number.
    {"Operator", engineKey("-"), QT_TRANSLATE_NOOP("oxilc::Calculator", "Minus"), 3,
        {184, 80, 32, 24}, "Promenade", 13, {"-", "−－"}, true},
    //: The spoken name of key X, which multiplies.
    {"Operator", engineKey("X"), QT_TRANSLATE_NOOP("oxilc::Calculator", "Multiply"), 2,
        {184, 152, 32, 24}, "Penyae", 14, {"*xX", "×＊"}, true},
    //: The spoken name of key /, which divides.
    {"Operator", engineKey("/"), QT_TRANSLATE_NOOP("oxilc::Calculator", "Divide"), 0,
        {184, 104, 32, 24}, nullptr, 15, {"/", "÷／"}, true},
    //: The spoken name of key =, which gives the result.
    {"Operator", engineKey("="), QT_TRANSLATE_NOOP("oxilc::Calculator", "Equals"), 4,
        {184, 176, 32, 24}, "Penyae", 16, {"=", "＝", Qt::Key_Return, Qt::Key_Enter}, true},
    //: The spoken name of key %, which takes a percentage.
    {"Percent", engineKey("%"), QT_TRANSLATE_NOOP("oxilc::Calculator", "Percent"), -1,
        {184, 128, 32, 24}, "University", 17, {"%", "٪％"}, true},
    //: The spoken name of the key that types the decimal separator.
    {"Decimal", engineKey("."), QT_TRANSLATE_NOOP("oxilc::Calculator", "Decimal point"), -1,
        {32, 104, 31, 24}, "Pyxidium Quick", 18, {".,", "٫．，"}, false},
}};

const WindowKey& WindowKey::inGroup(std::string_view name, std::int16_t index)
{
    for (const WindowKey& key : windowKeys)
        if (name == key.name && key.index == index)
            return key;
    qFatal("no key %.*s(%d) in the key table", int(name.size()), name.data(), int(index));
}

} // namespace oxilc
