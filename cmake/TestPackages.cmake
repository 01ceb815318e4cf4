# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The OxilC developers
# oxilc_needs(<found> <package> <what>)
#
# Where <found> is false, leaves out <what> (tests or benchmarks) for want of the Debian package
# <package>, and says so; a configure on a machine with only what building the program needs
# thus builds every test it can there. In CI (the environment's CI is "true") a missing package
# is an error, never a silent skip. `bash scripts/install-deps.sh --tests` installs them all.
function(oxilc_needs found package what)
    if(${found})
        return()
    endif()
    if("$ENV{CI}" STREQUAL "true")
        message(FATAL_ERROR "${what} need ${package}, not installed")
    endif()
    message(WARNING "Left out for want of ${package}: ${what}")
endfunction()

# oxilc_needs_programs(<found> <what> <program>=<package>...)
#
# Sets <found> in the caller to whether every program that <what> runs is installed: on the
# PATH, or where the program is an absolute path, there. Where some are not, leaves out <what> for
# want of their packages as oxilc_needs does: a warning, and in CI an error.
function(oxilc_needs_programs found what)
    set(missing)
    foreach(pair IN LISTS ARGN)
        string(REPLACE "=" ";" parts "${pair}")
        list(GET parts 0 program)
        list(GET parts 1 package)
        if(IS_ABSOLUTE "${program}")
            if(NOT EXISTS "${program}")
                list(APPEND missing ${package})
            endif()
            continue()
        endif()
        string(MAKE_C_IDENTIFIER "OXILC_PROGRAM_${program}" variable)
        find_program(${variable} ${program})
        if(NOT ${variable})
            list(APPEND missing ${package})
        endif()
    endforeach()
    list(REMOVE_DUPLICATES missing)
    list(JOIN missing ", " packages)
    set(all_found TRUE)
    if(missing)
        set(all_found FALSE)
    endif()
    oxilc_needs(all_found "${packages}" "${what}")
    set(${found} ${all_found} PARENT_SCOPE)
endfunction()
