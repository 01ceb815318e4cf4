#!/usr/bin/env bash
# Start-up time and memory of oxilc beside an empty Qt 6 Widgets window, the floor that no Qt
# program can beat, and beside the same window showing one line of text, the floor of every Qt
# program that draws text; all on one Xvfb server in one run. Prints the median of several runs
# of each and the ratios.
#
# Usage: bench/startup_memory.sh [build folder] [runs]   (default: build/default, 15)
set -euo pipefail
build=${1:-build/default}
runs=${2:-15}

if [ -z "${OXILC_BENCH_X:-}" ]; then
    export OXILC_BENCH_X=1
    exec xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24" "$0" "$build" "$runs"
fi

timer="$build/bench/map_timer"
floor="$build/bench/empty_qt_window"
programs=("$build/ui/oxilc" "$floor" "$floor --text")
for program in "$timer" "$build/ui/oxilc" "$floor"; do
    [ -x "$program" ] || { echo "no $program: build first (cmake --workflow --preset default)" >&2; exit 1; }
done

# Warm the file cache, then alternate the two programs so that both see the same machine.
for program in "${programs[@]}"; do "$timer" 0.2 $program >/dev/null; done
declare -A samples
for ((i = 0; i < runs; i++)); do
    for program in "${programs[@]}"; do
        samples[$program]+="$("$timer" 1.0 $program)"$'\n'
    done
done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
declare -A result
for program in "${programs[@]}"; do
    for column in 1 2 3; do
        result[$program,$column]=$(awk -v c=$column 'NF { print $c }' <<<"${samples[$program]}" | median)
    done
done

printf '%-24s %12s %10s %10s\n' "median of $runs runs" "to map (ms)" "RSS (KiB)" "PSS (KiB)"
names=("oxilc" "empty Qt window" "Qt window with text")
for i in 0 1 2; do
    p=${programs[$i]}
    printf '%-24s %12s %10s %10s\n' "${names[$i]}" "${result[$p,1]}" "${result[$p,2]}" "${result[$p,3]}"
done
for i in 1 2; do
    p=${programs[$i]} c=${programs[0]}
    awk -v name="${names[$i]}" -v a="${result[$c,1]}" -v b="${result[$p,1]}" -v c="${result[$c,2]}" \
        -v d="${result[$p,2]}" -v e="${result[$c,3]}" -v f="${result[$p,3]}" \
        'BEGIN { printf "oxilc / %s: start-up %.2f, RSS %.2f, PSS %.2f\n", name, a / b, c / d, e / f }'
done
