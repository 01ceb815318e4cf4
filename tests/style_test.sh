#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The OxilC developers
# The code style that the project keeps, checked on the whole tree: every C++ file is as
# clang-format 14 (Debian 12's) writes it with the project's .clang-format, and shellcheck finds
# nothing in any shell script, named *.sh or starting with a shell's #! line, such as the
# installed package's tests (.shellcheckrc says what the project allows, and why).
#
# Usage: style_test.sh clang-format|shellcheck <source folder>
# Exits with 77 (skipped) where clang-format is another version: versions format some
# constructs differently, and the tree follows one; and where the checker is not installed (the
# build leaves the check out then, and names its package).
set -euo pipefail
check=$1
cd "$2"
command -v "$check" >/dev/null || { echo "SKIP: $check is not installed"; exit 77; }

case $check in
clang-format)
    version=$(clang-format --version | sed -n 's/.* version \([0-9]*\)\..*/\1/p')
    if [ "$version" != 14 ]; then
        echo "SKIP: clang-format $version; the tree is formatted with clang-format 14"
        exit 77
    fi
    mapfile -d '' files < <(find engine ui tests bench \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
    clang-format --dry-run --Werror "${files[@]}"
    echo "PASS: ${#files[@]} C++ files as clang-format $version writes them"
    ;;
shellcheck)
    files=()
    # (Build folders, and in a Debian package's tree its own copy of packaging/debian and its
    # build folder, are not the sources.)
    while IFS= read -r -d '' file; do
        # A script without the ending: one whose first line names a shell.
        if [[ $file == *.sh ]] || head -n 1 "$file" | grep -qE '^#!.*[/ ](ba)?sh$'; then
            files+=("$file")
        fi
    done < <(find . \( -path ./build -o -path ./.git -o -path ./debian -o -path './obj-*' \) -prune \
        -o -type f \
        \( -name '*.sh' -o ! -name '*.*' \) -print0 | sort -z)
    shellcheck "${files[@]}"
    echo "PASS: shellcheck finds nothing in ${#files[@]} shell scripts"
    ;;
*)
    echo "usage: style_test.sh clang-format|shellcheck <source folder>" >&2
    exit 2
    ;;
esac
