#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The OxilC developers
# What a paste costs oxilc as the clipboard grows, beside what Qt alone costs to hand the text
# over; all on one Xvfb server. For each size, another process (xclip) holds that many bytes of
# digits on the clipboard, and:
# - clipboard_fetch, a Qt program that only calls QGuiApplication::clipboard()->text() once,
#   reports that call's time, how far it raises the peak memory, and the time to free the text
#   again: the floor under any Qt program's paste;
# - a fresh oxilc is started and its window found; paste_timer presses Ctrl+V, a digit and
#   Ctrl+C in it as a person does (XTEST, into the focused window) and reports the time from
#   Ctrl+V to the window's first frame after it, the frame that shows the digit: the time to
#   answer a key typed right after the paste. Preloaded into oxilc, libclipboard_handover marks
#   when Qt's QClipboard::text() returns, which splits that time into Qt's share, up to the
#   hand-over, and the program's own, after it. The readout, read through Ctrl+C and the
#   clipboard, must show the digit alone (the text is no number and is refused). oxilc's peak
#   memory (VmHWM) is read before and after; its growth over the paste is measured from the
#   memory resident just before Ctrl+V (the peak is set back to it through clear_refs), as
#   clipboard_fetch measures Qt's.
# The sizes take turns in each run, so that a busy machine weighs on all alike. Prints the median
# of the runs, with the fastest and slowest in brackets.
#
# Usage: bench/paste_size.sh [build folder] [runs]   (default: build/ci, 9)
set -euo pipefail
build=${1:-build/ci}
runs=${2:-9}

if [ -z "${OXILC_BENCH_X:-}" ]; then
    export OXILC_BENCH_X=1
    # -noreset: between two runs no client may be connected, and a server that resets then
    # drops the connections that come in meanwhile.
    exec xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24 -noreset" "$0" "$build" "$runs"
fi
# shellcheck source=SCRIPTDIR/common.sh
source "$(dirname "$0")/common.sh"

oxilc="$build/ui/oxilc"
fetch="$build/bench/clipboard_fetch"
timer="$build/bench/paste_timer"
probe="$build/bench/libclipboard_handover.so"
for program in "$oxilc" "$fetch" "$timer" "$probe"; do
    [ -e "$program" ] || { echo "no $program: build first (cmake --workflow --preset ci)" >&2; exit 1; }
done
for tool in xclip xdotool; do
    command -v "$tool" >/dev/null || { echo "no $tool: scripts/install-deps.sh --tests installs it" >&2; exit 1; }
done
probe=$(realpath "$probe")

sizes=(1024 1048576 52428800 524288000)
labels=("1 KiB" "1 MiB" "50 MiB" "500 MiB")
typed=5 # the digit typed after the paste; the clipboard holds 7s

unset QT_QPA_PLATFORM
export LANG=C.UTF-8 LC_ALL=C.UTF-8
scratch=$(mktemp -d)
export XDG_RUNTIME_DIR=$scratch
holder="" pid=""
trap 'stop "$pid"; stop "$holder"; rm -rf "$scratch"' EXIT
fail() { echo "paste_size: $*" >&2; exit 1; }

hwm() { awk '$1 == "VmHWM:" { print $2 }' "/proc/$1/status"; }

# Puts $1 bytes of digits on the clipboard, held by an xclip in the foreground of its own, whose
# id is left in $holder. (xclip takes the clipboard only after it has read all of its input.)
hold() {
    local deadline=$((SECONDS + 10))
    # The clipboard's last owner, the window of the last run, may still be on its way out.
    while xclip -o -selection clipboard -t TARGETS >/dev/null 2>&1; do
        ((SECONDS < deadline)) || fail "another program holds the clipboard"
        sleep 0.05
    done
    head -c "$1" /dev/zero | tr '\0' 7 | xclip -quiet -selection clipboard -i >/dev/null 2>&1 &
    holder=$!
    deadline=$((SECONDS + 60))
    until xclip -o -selection clipboard -t TARGETS >/dev/null 2>&1; do
        kill -0 "$holder" 2>/dev/null || fail "xclip ended before it took the clipboard"
        ((SECONDS < deadline)) || fail "xclip did not take the clipboard"
        sleep 0.05
    done
}

declare -A samples
measure() { # <size index>
    local size=${sizes[$1]}
    hold "$size"

    local qt_fetch qt_free qt_growth characters
    read -r qt_fetch qt_free qt_growth characters < <("$fetch" 2>/dev/null)
    [ "${characters:-}" = "$size" ] || fail "Qt fetched ${characters:-nothing}, not $size characters"

    local handovers=$scratch/handovers
    rm -f "$handovers"
    OXILC_HANDOVER_LOG=$handovers LD_PRELOAD=$probe "$oxilc" 2>/dev/null &
    pid=$!
    local window
    window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Oxil Calculator \(Alpha Release\)\.$' \
        | head -n 1)
    [ -n "$window" ] || fail "the window did not appear"
    timeout 10 xdotool windowfocus --sync "$window" || fail "the window did not take the keyboard focus"
    sleep 0.3 # until the start-up's work is done
    local peak_before resident answer sent peak_after
    peak_before=$(hwm $pid)
    echo 5 >"/proc/$pid/clear_refs" # the peak, set back to the memory resident now
    resident=$(hwm $pid)
    read -r answer _ sent < <("$timer" "$window" "$typed") || fail "no answer to the typed key"
    peak_after=$(hwm $pid)
    wait "$holder" 2>/dev/null || true # it ends once the window has taken the clipboard
    holder=""
    local shown
    shown=$(timeout 5 xclip -o -selection clipboard) || fail "nothing to read on the clipboard"
    [ "$shown" = "$typed" ] || fail "after pasting $size bytes and typing $typed the readout shows '$shown'"
    stop "$pid"
    pid=""
    local returned
    read -r _ returned characters <"$handovers" || fail "oxilc never called QClipboard::text()"
    [ "$characters" = "$size" ] || fail "oxilc was handed $characters, not $size characters"

    ((peak_after > peak_before)) || peak_after=$peak_before
    samples[$1]+="$qt_fetch $qt_free $qt_growth $answer "
    samples[$1]+="$(awk -v a="$answer" -v r="$returned" -v s="$sent" 'BEGIN { h = (r - s) / 1000; print h, a - h }') "
    samples[$1]+="$((peak_after - resident)) $peak_before $peak_after"$'\n'
}

for ((run = 0; run < runs; run++)); do
    for i in "${!sizes[@]}"; do measure "$i"; done
done

values() { awk -v c="$2" 'NF { print $c }' <<<"${samples[$1]}"; } # <size index> <column>
spread() { # median [fastest-slowest]
    local sorted
    sorted=$(values "$@" | sort -n)
    printf '%.1f [%.1f-%.1f]' "$(median <<<"$sorted")" "$(head -n 1 <<<"$sorted")" "$(tail -n 1 <<<"$sorted")"
}
mib() { values "$@" | median | awk '{ printf "%.1f", $1 / 1024 }'; }

echo "A paste of N bytes of digits, median [fastest-slowest] of $runs runs; times in ms, memory in MiB."
echo "Qt alone: clipboard()->text() in a program that does nothing else. oxilc: from Ctrl+V to the"
echo "frame that shows the digit typed after it, split at Qt's hand-over of the text."
printf '%-8s| %-24s %-19s %-7s| %-24s %-24s %-19s %-7s %s\n' "" "Qt alone: fetch" "free" "peak+" \
    "oxilc: answer" "Qt's share" "after hand-over" "peak+" "VmHWM before > after"
for i in "${!sizes[@]}"; do
    printf '%-8s| %-24s %-19s %-7s| %-24s %-24s %-19s %-7s %s > %s\n' "${labels[$i]}" \
        "$(spread "$i" 1)" "$(spread "$i" 2)" "$(mib "$i" 3)" \
        "$(spread "$i" 4)" "$(spread "$i" 5)" "$(spread "$i" 6)" "$(mib "$i" 7)" \
        "$(mib "$i" 8)" "$(mib "$i" 9)"
done
