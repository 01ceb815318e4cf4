#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The OxilC developers
# What the message boxes leave behind in oxilc's memory: the About box (its menu command, Alt+A)
# and the divide-by-zero warning (the keys 1 / 0 =), each kind in a fresh program on one Xvfb
# server, opened and closed as a person does it: the keys pressed through XTEST into the focused
# window, the box answered with Enter, and the next opened only once the box has gone. Reads the
# program's resident memory (VmRSS) before the first box, after the first (which loads what every
# box needs once), after N boxes and after 2N; the growth per box over the first N and over the
# next N shows whether it levels off. Prints each run, then the median of the runs.
#
# Then, on the same server, qt_message_boxes (bench/message_boxes.cpp), a Qt program that does
# nothing but open and close a box with one OK button, as the About box is, 15,000 times: its heap
# in use and resident memory every 2,500 boxes, and once Qt's pixmap cache has been emptied.
#
# Usage: bench/box_memory.sh [build folder] [boxes] [runs]   (default: build/ci, 500, 3)
set -euo pipefail
build=${1:-build/ci}
boxes=${2:-500}
runs=${3:-3}

if [ -z "${OXILC_BENCH_X:-}" ]; then
    export OXILC_BENCH_X=1
    # -noreset: between two programs no client may be connected, and a server that resets then
    # drops the connections that come in meanwhile.
    exec xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24 -noreset" "$0" "$build" "$boxes" "$runs"
fi
# shellcheck source=SCRIPTDIR/common.sh
source "$(dirname "$0")/common.sh"

oxilc="$build/ui/oxilc"
floor="$build/bench/qt_message_boxes"
for program in "$oxilc" "$floor"; do
    [ -x "$program" ] || { echo "no $program: build first (cmake --workflow --preset ci)" >&2; exit 1; }
done
command -v xdotool >/dev/null || { echo "no xdotool: scripts/install-deps.sh --tests installs it" >&2; exit 1; }
((boxes >= 2)) || { echo "box_memory: at least 2 boxes of each kind" >&2; exit 2; }

# The kinds of box: the name printed, the keys that open one in the focused window (as words),
# and its title.
names=("About" "divide by zero")
keys=("alt+a" "Escape 1 slash 0 Return")
titles=('^Oxil Calculator Alpha\.$' '^OxilC Error:$')

unset QT_QPA_PLATFORM
export LANG=C.UTF-8 LC_ALL=C.UTF-8
scratch=$(mktemp -d)
export XDG_RUNTIME_DIR=$scratch
pid=""
trap 'stop "$pid"; rm -rf "$scratch"' EXIT
fail() { echo "box_memory: $*" >&2; exit 1; }

rss() { awk '$1 == "VmRSS:" { print $2 }' "/proc/$pid/status"; }
# Memory once the window has done what a closed box leaves to do (its deferred deletion, the
# window's next frame).
settled_rss() {
    sleep 1
    rss
}

shown() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }

# Opens a box of kind $1 from the window's keyboard and answers it.
open_and_close() {
    local title=${titles[$1]} box deadline
    timeout 10 xdotool windowfocus --sync "$window" || fail "the window did not take the keyboard focus"
    # (The keys are words.)
    # shellcheck disable=SC2086
    xdotool key ${keys[$1]}
    box=$(timeout 10 xdotool search --sync --onlyvisible --name "$title" | head -n 1 || true)
    [ -n "$box" ] || fail "no ${names[$1]} box came"
    timeout 10 xdotool windowfocus --sync "$box" || fail "the ${names[$1]} box did not take the keyboard focus"
    xdotool key Return
    deadline=$((SECONDS + 10))
    while shown "$title"; do
        ((SECONDS < deadline)) || fail "the ${names[$1]} box stayed after Enter"
        sleep 0.02
    done
}

declare -A samples
measure() { # <kind>
    "$oxilc" 2>/dev/null &
    pid=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Oxil Calculator \(Alpha Release\)\.$' \
        | head -n 1 || true)
    [ -n "$window" ] || fail "the window did not appear"
    local before first after_n after_2n i
    before=$(settled_rss)
    open_and_close "$1"
    first=$(settled_rss)
    for ((i = 1; i < boxes; i++)); do open_and_close "$1"; done
    after_n=$(settled_rss)
    for ((i = 0; i < boxes; i++)); do open_and_close "$1"; done
    after_2n=$(settled_rss)
    stop "$pid"
    pid=""
    local line="$before $first $after_n $after_2n"
    line+=" $(awk -v f="$first" -v a="$after_n" -v b="$after_2n" -v n="$boxes" \
        'BEGIN { printf "%.2f %.2f", (a - f) / (n - 1), (b - a) / n }')"
    samples[$1]+="$line"$'\n'
    echo "run $((run + 1)), ${names[$1]}: RSS $before > $first > $after_n > $after_2n KiB" >&2
}

for ((run = 0; run < runs; run++)); do
    for kind in "${!names[@]}"; do measure "$kind"; done
done

echo "Boxes opened and closed in a fresh oxilc, $boxes and then $boxes more of each kind;"
echo "VmRSS in KiB, median of $runs runs."
printf '%-16s %8s %10s %11s %11s %16s %16s\n' "box" "before" "after 1" "after $boxes" \
    "after $((2 * boxes))" "per box 2-$boxes" "per box $((boxes + 1))-$((2 * boxes))"
for kind in "${!names[@]}"; do
    row=()
    for column in 1 2 3 4 5 6; do
        row+=("$(awk -v c=$column 'NF { print $c }' <<<"${samples[$kind]}" | median)")
    done
    printf '%-16s %8s %10s %11s %11s %16s %16s\n' "${names[$kind]}" "${row[@]}"
done

floor_boxes=15000 step=2500
echo
echo "Qt alone: a box with one OK button opened and closed $floor_boxes times; heap in use and VmRSS in KiB."
printf '%-28s %12s %10s %22s\n' "boxes" "heap in use" "VmRSS" "heap a box since last"
last_boxes="" last_heap="" cleared=""
while read -r count heap resident; do
    per_box=""
    if [ "$count" = cleared ]; then
        count="then Qt's pixmap cache emptied" cleared=1
    elif [ -n "$last_boxes" ]; then
        per_box=$(awk -v h="$heap" -v l="$last_heap" -v n=$((count - last_boxes)) 'BEGIN { printf "%.2f", (h - l) / 1024 / n }')
    fi
    printf '%-28s %12s %10s %22s\n' "$count" "$((heap / 1024))" "$resident" "$per_box"
    last_boxes=$count last_heap=$heap
done < <("$floor" "$floor_boxes" "$step" 2>/dev/null)
[ -n "$cleared" ] || fail "qt_message_boxes ended before its last box"
