# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The OxilC developers
# Sourced by the test scripts: waiting for a condition, with a time limit.

# Polls a command every tenth of a second until it succeeds, for up to $1 seconds; returns 1
# when the time is up.
await() {
    local seconds=$1
    shift
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}
