// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers
#include "ui/command_line.h"

#include "ui/version.h"

#include <cstring>
#include <string>

namespace oxilc {

namespace {

const std::string helpText = R"(Usage: oxilc [--help | --version]
OxilC is a small desktop calculator: one window with a readout and nineteen keys,
which calculates strictly from left to right (2 + 3 X 4 = gives 20) and takes the
decimal separator of your locale.

  --help      show this help and exit
  --version   show the version and exit

Keys can be clicked or typed: 0-9, . or , for the decimal point, + - / % =,
* or x for X, Enter for =, Escape for C, Delete for CE, Backspace to undo the
last digit, Ctrl+V to paste a number and Ctrl+C to copy the readout.
The manual page oxilc(1) tells more.
)";

const std::string versionAnswer = std::string("OxilC ") + versionText + R"(
Copyright The OxilC developers
License GPL-3.0-or-later <https://gnu.org/licenses/gpl.html>.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
)";

} // namespace

const char* commandLineAnswer(int argc, const char* const argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0)
            break;
        if (std::strcmp(argv[i], "--help") == 0)
            return helpText.c_str();
        if (std::strcmp(argv[i], "--version") == 0)
            return versionAnswer.c_str();
    }
    return nullptr;
}

} // namespace oxilc
