# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The OxilC developers
#
# The hardening that distributions build with, on by default for every build of the project:
# stack protection, fortified libc calls, stack clash protection, control-flow protection on
# x86, format checks, read-only relocations with immediate binding, and position-independent
# executables. The flags go in front of CMAKE_CXX_FLAGS and CMAKE_EXE_LINKER_FLAGS, so that
# whatever a packager passes in CXXFLAGS and LDFLAGS comes later on the command line and wins.
# Flags that make the build independent of the folder it is built in live here as well.
include_guard(GLOBAL)
include(CheckCXXCompilerFlag)
include(CheckLinkerFlag)
include(CheckPIESupported)

if(NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    return()
endif()

set(CMAKE_POSITION_INDEPENDENT_CODE ON)
check_pie_supported(LANGUAGES CXX)

set(oxilc_hardening_flags)
foreach(flag IN ITEMS -fstack-protector-strong -fstack-clash-protection)
    string(MAKE_C_IDENTIFIER "OXILC_HAS${flag}" result)
    check_cxx_compiler_flag(${flag} ${result})
    if(${result})
        list(APPEND oxilc_hardening_flags ${flag})
    endif()
endforeach()
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64|i[3-6]86|x86)$")
    check_cxx_compiler_flag(-fcf-protection OXILC_HAS_fcf_protection)
    if(OXILC_HAS_fcf_protection)
        list(APPEND oxilc_hardening_flags -fcf-protection)
    endif()
endif()
list(APPEND oxilc_hardening_flags -Wformat -Werror=format-security)

# glibc fortifies calls only when the compiler optimizes, and warns (an error with -Werror)
# when asked to without optimization; so the last -O option of the build decides. A packager's
# own _FORTIFY_SOURCE level is left alone, as defining it twice would warn as well.
string(TOUPPER "${CMAKE_BUILD_TYPE}" build_type)
set(all_flags "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${build_type}}")
string(REGEX MATCHALL "(^| )-O[^ ]*" levels "${all_flags}")
list(POP_BACK levels level)
string(STRIP "${level}" level)
if(level AND NOT level STREQUAL "-O0" AND NOT all_flags MATCHES "_FORTIFY_SOURCE")
    list(APPEND oxilc_hardening_flags -D_FORTIFY_SOURCE=2)
endif()

# The source and build folders are left out of debug information, __FILE__ and so the build-ID:
# two builds of the same sources in two folders give the same binary. The build folder comes
# last, as it may lie inside the source folder and the compiler takes the last match.
check_cxx_compiler_flag(-ffile-prefix-map=a=b OXILC_HAS_FILE_PREFIX_MAP)
if(OXILC_HAS_FILE_PREFIX_MAP)
    list(APPEND oxilc_hardening_flags "-ffile-prefix-map=${PROJECT_SOURCE_DIR}=."
         "-ffile-prefix-map=${PROJECT_BINARY_DIR}=.")
endif()

list(JOIN oxilc_hardening_flags " " joined)
string(STRIP "${joined} ${CMAKE_CXX_FLAGS}" CMAKE_CXX_FLAGS)

if(NOT APPLE AND NOT WIN32)
    check_linker_flag(CXX "-Wl,-z,relro,-z,now" OXILC_HAS_RELRO_NOW)
    if(OXILC_HAS_RELRO_NOW)
        string(STRIP "-Wl,-z,relro,-z,now ${CMAKE_EXE_LINKER_FLAGS}" CMAKE_EXE_LINKER_FLAGS)
    endif()
endif()
