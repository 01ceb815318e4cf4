# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The OxilC developers
# oxilc_discover_qt_tests(<target> [PREFIX <name>] [ENVIRONMENT <VAR=value>...])
#
# Registers every test function of a Qt Test program with CTest, and every data row of a
# data-driven function as a case of its own, as gtest_discover_tests does for GoogleTest: the
# list is read from the built program (-datatags) each time ctest runs, so it never goes stale.
# Each runs, and is listed, with OXILC_TEST_RUNTIME_DIR as its session's runtime folder.
function(oxilc_discover_qt_tests target)
    cmake_parse_arguments(arg "" "PREFIX" "ENVIRONMENT" ${ARGN})
    if(NOT arg_PREFIX)
        set(arg_PREFIX "${target}")
    endif()
    set(script "${CMAKE_CURRENT_BINARY_DIR}/${target}_${arg_PREFIX}_discovery.cmake")
    # Each VAR=value a variable of its own: the list's semicolons go into the script as they are.
    list(JOIN arg_ENVIRONMENT ";" environment)
    file(GENERATE OUTPUT "${script}" CONTENT "
execute_process(COMMAND \"${CMAKE_COMMAND}\" -E env QT_QPA_PLATFORM=offscreen
                        XDG_RUNTIME_DIR=${OXILC_TEST_RUNTIME_DIR} \"$<TARGET_FILE:${target}>\" -datatags
                OUTPUT_VARIABLE listing RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    add_test(\"${arg_PREFIX}.NOT_BUILT\" \"$<TARGET_FILE:${target}>\" -datatags)
    return()
endif()
string(REPLACE \"\\n\" \";\" lines \"\${listing}\")
foreach(line IN LISTS lines)
    if(line MATCHES \"^[^ ]+ ([^ ]+)( (.+))?$\")
        set(case \"\${CMAKE_MATCH_1}\")
        if(CMAKE_MATCH_3)
            set(case \"\${CMAKE_MATCH_1}:\${CMAKE_MATCH_3}\")
        endif()
        add_test(\"${arg_PREFIX}.\${case}\" \"$<TARGET_FILE:${target}>\" \"\${case}\")
        set_tests_properties(\"${arg_PREFIX}.\${case}\" PROPERTIES
            ENVIRONMENT \"QT_QPA_PLATFORM=offscreen;XDG_RUNTIME_DIR=${OXILC_TEST_RUNTIME_DIR};${environment}\")
    endif()
endforeach()
")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${script}")
endfunction()
