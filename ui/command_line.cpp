// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers
#include "ui/command_line.h"

#include "ui/version.h"

#include <QString>

#include <cerrno>
#include <climits>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <string>

namespace oxilc {

namespace {

const std::string helpText = R"(Usage: oxilc [--help | --version]
OxilC is a small desktop calculator: one window with a readout and nineteen keys,
which calculates strictly from left to right (2 + 3 X 4 = gives 20) and takes the
decimal separator of your locale.

  --help      show this help and exit
  --version   show the version and exit

Keys can be clicked or typed, on the main rows or the keypad:
  0 to 9, and the digits of every other script (۱ ١ १ ...): the digits
  . , ٫ ． ，: the decimal point
  + ＋, - − －, / ÷ ／, = ＝ Enter Return, % ٪ ％: those keys
  * x X × ＊: X (multiply)
  Esc: C   Del: CE   Backspace: undo the last digit typed
  Ctrl+V or Shift+Insert: paste a number   Ctrl+C: copy the readout's number
  F10 then Enter, or Alt+A (Alt and the menu's underlined letter): the About box
% takes that percentage of the first number: 50 + 10 % = gives 5, and
100 - 10 % = gives 10. A number holds at most 15 significant digits.
The manual page oxilc(1) tells more.
)";

const std::string versionAnswer = std::string("OxilC ") + versionText + R"(
Copyright The OxilC developers
License GPL-3.0-or-later <https://gnu.org/licenses/gpl.html>.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
)";

// `utf8` in the character encoding of the environment's locale, with a "?" for each character
// that it lacks. The C library knows that encoding; Qt takes every Unix system for UTF-8.
std::string inLocaleEncoding(const char* utf8)
{
    const std::string previous = std::setlocale(LC_CTYPE, nullptr);
    std::setlocale(LC_CTYPE, "");
    std::string text;
    std::mbstate_t state {};
    char bytes[MB_LEN_MAX];
    for (const wchar_t character : QString::fromUtf8(utf8).toStdWString()) {
        const std::size_t size = std::wcrtomb(bytes, character, &state);
        if (size == static_cast<std::size_t>(-1)) {
            text += '?';
            state = {};
        } else {
            text.append(bytes, size);
        }
    }
    std::setlocale(LC_CTYPE, previous.c_str());
    return text;
}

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

int printAnswer(const char* answer)
{
    const std::string text = inLocaleEncoding(answer);
#ifdef SIGPIPE
    // A pipe whose reader has gone fails the write, as a full disk does, rather than ending the
    // program by a signal with no word said.
    const auto pipeHandler = std::signal(SIGPIPE, SIG_IGN);
#endif
    errno = 0;
    const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size()
        && std::fflush(stdout) == 0;
    const int error = errno;
#ifdef SIGPIPE
    std::signal(SIGPIPE, pipeHandler);
#endif
    if (written)
        return 0;
    std::fprintf(stderr, "oxilc: write error%s%s\n", error != 0 ? ": " : "",
        error != 0 ? std::strerror(error) : "");
    return 1;
}

} // namespace oxilc
