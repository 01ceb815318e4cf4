#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The OxilC developers
"""Writes engine/unicode_digits.inc, the engine's table of Unicode's decimal digits: the first code
point (the zero) of every run of ten characters of general category Nd, from Unicode's own
character data, with the Unicode version that it is made from.

Run from the project's root: python3 scripts/make_unicode_digits.py [UnicodeData.txt]
The data file defaults to Debian's (apt-get install unicode-data); the DerivedAge.txt beside it
gives its Unicode version and the characters that this version assigned. Make the table from the
newest data that Debian ships, unstable's unicode-data: on an older Debian, unpack its .deb with
dpkg-deb -x and name the UnicodeData.txt in it. The result is committed, so a build never runs
this; the test DigitTable.AgreesWithQtOverAllOfUnicode checks it against Qt's own Unicode data,
and Build.digitTableCurrent says when the installed data is newer.
"""
import os
import re
import sys

OUTPUT = os.path.join(os.path.dirname(__file__), "..", "engine", "unicode_digits.inc")


def read_age(data_file):
    """(version, lowest code point that this version assigned), from DerivedAge.txt beside the
    data file: the version is named in its first line, and each line gives characters and the
    version that first assigned them ("088F ; 17.0 # ...")."""
    with open(os.path.join(os.path.dirname(data_file), "DerivedAge.txt"), encoding="utf-8") as f:
        match = re.match(r"# DerivedAge-((\d+\.\d+)\.\d+)\.txt", f.readline())
        if not match:
            sys.exit("make_unicode_digits: no version in DerivedAge.txt")
        version, age = match.groups()
        first = None
        for line in f:
            fields = line.split("#")[0].split(";")
            if len(fields) == 2 and fields[1].strip() == age:
                start = int(fields[0].split("..")[0], 16)
                first = start if first is None else min(first, start)
    if first is None:
        sys.exit(f"make_unicode_digits: DerivedAge.txt assigns nothing to {age}")
    return version, first


def read_data(data_file):
    """({code point: name}, [(zero, name of the zero)] for each run of ten decimal digits in code
    point order)."""
    names = {}
    digits = []
    with open(data_file, encoding="utf-8") as f:
        for line in f:
            fields = line.split(";")
            names[int(fields[0], 16)] = fields[1]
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
    return names, runs


def main():
    data_file = sys.argv[1] if len(sys.argv) > 1 else "/usr/share/unicode/UnicodeData.txt"
    version, first = read_age(data_file)
    names, runs = read_data(data_file)
    age = version.rsplit(".", 1)[0]
    lines = [
        "// SPDX-License-Identifier: GPL-3.0-or-later",
        "// Copyright The OxilC developers",
        f"// Made by scripts/make_unicode_digits.py from Unicode {version}'s UnicodeData.txt and",
        "// DerivedAge.txt: make it anew rather than edit it. engine/number_text.cpp reads digits",
        "// with it; tests/unicode_digits_test.cpp holds it against Qt's Unicode data.",
        "#pragma once",
        "",
        "namespace oxilc::unicode_digits {",
        "",
        "// The Unicode version that the table is made from.",
        f'inline constexpr char version[] = "{version}";',
        f"// The first character that Unicode {age} assigned, {names.get(first, 'a character')}:",
        "// Unicode data that has it is as new as the table's or newer.",
        f"inline constexpr char32_t firstOfVersion = 0x{first:04X};",
        "// The zero of every run of ten decimal digits (general category Nd) in code point order,",
        "// each run the digits 0 to 9 on ten code points in a row.",
        "inline constexpr char32_t zeros[] = {",
    ]
    lines += [f"    0x{zero:04X}, // {name}" for zero, name in runs]
    lines += ["};", "", "} // namespace oxilc::unicode_digits"]
    with open(OUTPUT, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
