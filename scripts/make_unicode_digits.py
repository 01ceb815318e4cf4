#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The OxilC developers
"""Writes engine/unicode_digits.inc, the engine's table of Unicode's decimal digits: the first code
point (the zero) of every run of ten characters of general category Nd, from Unicode's own
character data.

Run from the project's root: python3 scripts/make_unicode_digits.py [UnicodeData.txt]
The data file defaults to Debian's (apt-get install unicode-data); its Unicode version is read from
the DerivedAge.txt beside it. The result is committed, so a build never runs this; the test
DigitTable.AgreesWithQtOverAllOfUnicode checks it against Qt's own Unicode data.
"""
import os
import re
import sys

OUTPUT = os.path.join(os.path.dirname(__file__), "..", "engine", "unicode_digits.inc")


def unicode_version(data_file):
    """The version named in the first line of DerivedAge.txt beside the data file."""
    with open(os.path.join(os.path.dirname(data_file), "DerivedAge.txt"), encoding="utf-8") as f:
        match = re.match(r"# DerivedAge-(\d+\.\d+\.\d+)\.txt", f.readline())
    if not match:
        sys.exit("make_unicode_digits: no version in DerivedAge.txt")
    return match.group(1)


def digit_runs(data_file):
    """(zero, name of the zero) for each run of ten decimal digits, in code point order."""
    digits = []
    with open(data_file, encoding="utf-8") as f:
        for line in f:
            fields = line.split(";")
            if fields[2] == "Nd":
                digits.append((int(fields[0], 16), fields[1], int(fields[6])))
    runs = []
    for start in range(0, len(digits), 10):
        run = digits[start:start + 10]
        zero = run[0][0]
        # Each run is the ten digits 0 to 9 on ten code points in a row, as Unicode promises.
        if [(c - zero, value) for c, _, value in run] != [(k, k) for k in range(10)]:
            sys.exit(f"make_unicode_digits: U+{zero:04X} does not start a run of ten digits")
        runs.append((zero, run[0][1]))
    return runs


def main():
    data_file = sys.argv[1] if len(sys.argv) > 1 else "/usr/share/unicode/UnicodeData.txt"
    version = unicode_version(data_file)
    lines = [
        "// SPDX-License-Identifier: GPL-3.0-or-later",
        "// Copyright The OxilC developers",
        f"// Made by scripts/make_unicode_digits.py from Unicode {version}'s UnicodeData.txt: make",
        "// it anew rather than edit it. The zero of every run of ten decimal digits (general",
        "// category Nd) in code point order, each run the digits 0 to 9 on ten code points in a",
        "// row; engine/number_text.cpp holds it as an array.",
    ]
    lines += [f"0x{zero:04X}, // {name}" for zero, name in digit_runs(data_file)]
    with open(OUTPUT, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
