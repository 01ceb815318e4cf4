// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers
#pragma once

namespace oxilc {

// The text that answers --help or --version, which the program prints on standard output
// before it makes an application object, so that it needs no display; null when the command
// line holds neither and the window opens as usual. The first of the two on the line decides;
// "--" ends the options, and every other argument is left to Qt as it always was.
const char* commandLineAnswer(int argc, const char* const argv[]);

// Writes `answer`, UTF-8, to standard output in the character encoding of the environment's
// locale (LC_ALL, LC_CTYPE, LANG), with a "?" for each character that the encoding lacks, and
// gives the program's exit status: 0, or 1 where it could not be written whole (a full disk, a
// closed output, a pipe whose reader has gone), which standard error then names as coreutils do:
// "oxilc: write error: No space left on device".
int printAnswer(const char* answer);

} // namespace oxilc
