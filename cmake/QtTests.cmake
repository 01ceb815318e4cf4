# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The OxilC developers
# oxilc_add_qt_test(<name> <target> [ARGS <argument>...] [ENVIRONMENT <VAR=value>...])
#
# Registers a Qt Test program with CTest as one test <name>, which runs all its test functions
# and data rows in one process on the offscreen platform: a process for each row would cost more
# than the rows themselves. The program's output names each row that passes or fails ("PASS   :
# WindowKeysTest::typedKeys(keypad 7)"); one row alone runs as the program with the function and
# row as its argument (CONTRIBUTING.md). The tests' runtime folder is added with the others'.
function(oxilc_add_qt_test name target)
    cmake_parse_arguments(arg "" "" "ARGS;ENVIRONMENT" ${ARGN})
    add_test(NAME ${name} COMMAND ${target} ${arg_ARGS})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT
                         "QT_QPA_PLATFORM=offscreen;${arg_ENVIRONMENT}")
endfunction()
