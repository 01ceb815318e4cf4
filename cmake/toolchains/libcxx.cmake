# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The OxilC developers
# A build for this machine with clang and LLVM's C++ library, libc++, the library of macOS,
# FreeBSD and Android, instead of GCC's: the newest clang whose libc++ is installed (Debian 12:
# clang-16 and libc++-16-dev; Debian 13: clang-19 and libc++-19-dev).
file(GLOB libcxx_headers /usr/lib/llvm-*/include/c++/v1/charconv)
set(version 0)
foreach(header IN LISTS libcxx_headers)
    string(REGEX REPLACE "^/usr/lib/llvm-([0-9]+)/.*" "\\1" found "${header}")
    if(found GREATER version AND EXISTS /usr/bin/clang++-${found})
        set(version ${found})
    endif()
endforeach()
if(version EQUAL 0)
    message(FATAL_ERROR "No clang with its libc++ is installed (Debian: clang-N and libc++-N-dev)")
endif()
set(CMAKE_C_COMPILER /usr/bin/clang-${version})
set(CMAKE_CXX_COMPILER /usr/bin/clang++-${version})
set(CMAKE_CXX_FLAGS_INIT -stdlib=libc++)
set(CMAKE_EXE_LINKER_FLAGS_INIT -stdlib=libc++)
