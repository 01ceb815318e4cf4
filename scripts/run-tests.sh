#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The OxilC developers
#
# The whole test suite, as CI runs it (the README's test command), as root: the workflows ci,
# asan, fuzz and cross on this machine, one after another, and beside them the debian workflow,
# whose Debian roots wait on the network and on dpkg much of the time, so that the two cores stay
# busy. Every step runs whatever another one finds; each step's output goes to
# build/logs/<step>.log, and a failed step's end is shown. The command fails at the end, naming
# each step that failed. CONTRIBUTING.md says what each step does and how long it takes.
#
# Usage: run-tests.sh [step...]   (all of ci asan fuzz cross debian by default)
set -uo pipefail
cd "$(dirname "$0")/.." || exit
logs=build/logs
mkdir -p "$logs"
steps=("$@")
[ ${#steps[@]} -gt 0 ] || steps=(ci asan fuzz cross debian)
for step in "${steps[@]}"; do
    case $step in
    ci | asan | fuzz | cross | debian) rm -f "$logs/$step.status" ;;
    *) echo "run-tests: no step $step (ci, asan, fuzz, cross, debian)" >&2 && exit 2 ;;
    esac
done
started=$SECONDS

clock() { printf '%d min %02d s' $(($1 / 60)) $(($1 % 60)); }

# Runs the workflow preset $1, its output in its log; says how it ended and how long it took.
run_step() {
    local step=$1 begun=$SECONDS
    echo "== $step: started at $(clock $((SECONDS - started)))"
    if cmake --workflow --preset "$step" >"$logs/$step.log" 2>&1; then
        echo passed >"$logs/$step.status"
    else
        echo failed >"$logs/$step.status"
        echo "== $step: the end of its log ($logs/$step.log):"
        tail -n 80 "$logs/$step.log"
    fi
    echo "== $step: $(cat "$logs/$step.status") in $(clock $((SECONDS - begun))):" \
        "$(grep -E '^[0-9]+% tests passed' "$logs/$step.log" | tail -n 1)"
}

host=() debian=false
for step in "${steps[@]}"; do
    if [ "$step" = debian ]; then debian=true; else host+=("$step"); fi
done
if $debian; then run_step debian & fi
for step in "${host[@]}"; do run_step "$step"; done
wait

failed=()
for step in "${steps[@]}"; do
    [ "$(cat "$logs/$step.status" 2>/dev/null)" = passed ] || failed+=("$step")
done
echo "== all steps in $(clock $((SECONDS - started)))"
echo "steps: $((${#steps[@]} - ${#failed[@]})) passed, ${#failed[@]} failed"
if [ ${#failed[@]} -gt 0 ]; then
    echo "failed: ${failed[*]}" >&2
    exit 1
fi
