# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The OxilC developers
# Configures, builds and tests the engine for one target:
#   cmake -DSOURCE_DIR= -DBUILD_DIR= -DTOOLCHAIN= -DGTEST_SOURCE_DIR= -DFLAGS= -DLINK_FLAGS=
#         -DCTEST= -P build_and_test.cmake
# where FLAGS and LINK_FLAGS are the compiler's and the linker's flags beside the toolchain's own.
function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "failed (${result}): ${ARGN}")
    endif()
endfunction()

# The flags go to the build type's variables, which leave the toolchain's CMAKE_CXX_FLAGS_INIT
# in force.
run(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${BUILD_DIR} -G Ninja
    -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN}
    -DCMAKE_BUILD_TYPE=Release
    -DCMAKE_UNITY_BUILD=ON
    -DCMAKE_CXX_FLAGS_RELEASE=${FLAGS}
    "-DCMAKE_EXE_LINKER_FLAGS_RELEASE=${LINK_FLAGS}"
    -DOXILC_WARNINGS_AS_ERRORS=ON
    -DOXILC_BUILD_UI=OFF
    -DOXILC_BUILD_BENCH=OFF
    -DOXILC_GTEST_SOURCE_DIR=${GTEST_SOURCE_DIR})
# One job: the machine's other core runs another target's build or tests.
run(${CMAKE_COMMAND} --build ${BUILD_DIR} -j1)
run(${CTEST} --test-dir ${BUILD_DIR} --output-on-failure --no-tests=error)
