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
        message(FATAL_ERROR "${what} need ${package}, which is not installed")
    endif()
    message(WARNING "Left out for want of ${package}: ${what}")
endfunction()
