#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The OxilC developers
# Start-up time and memory of oxilc beside an empty Qt 6 Widgets window, the floor that no Qt
# program can beat, and beside the same window showing one line of text, the floor of every Qt
# program that draws text; all on one Xvfb server, in interleaved runs. Measures the time to the
# window's map and to its first frame on screen (its first damage), and the memory once idle.
#
# It runs twice: with the minimal font set that the tests install (DejaVu), and with a desktop's
# worth of fonts (Noto, Noto CJK and Liberation, which `scripts/install-deps.sh --bench` installs;
# the program itself needs none of them). Prints the median of several runs of each and the ratios
# to the window with text.
#
# Usage: bench/startup_memory.sh [build folder] [runs]   (default: build/ci, 15)
set -euo pipefail
build=${1:-build/ci}
runs=${2:-15}

if [ -z "${OXILC_BENCH_X:-}" ]; then
    bash "$(dirname "$0")/../scripts/install-deps.sh" --check --bench \
        || { echo "startup_memory: first bash scripts/install-deps.sh --bench" >&2; exit 1; }
    export OXILC_BENCH_X=1
    exec xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24" "$0" "$build" "$runs"
fi
# shellcheck source=SCRIPTDIR/common.sh
source "$(dirname "$0")/common.sh"

timer="$build/bench/map_timer"
floor="$build/bench/empty_qt_window"
programs=("$build/ui/oxilc" "$floor" "$floor --text")
names=("oxilc" "empty Qt window" "Qt window with text")
for program in "$timer" "$build/ui/oxilc" "$floor"; do
    [ -x "$program" ] || { echo "no $program: build first (cmake --workflow --preset ci)" >&2; exit 1; }
done

# The minimal set is a fontconfig configuration of its own: the system's rules, DejaVu's fonts.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cat >"$scratch/minimal.conf" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <cachedir>$scratch/cache</cachedir>
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
</fontconfig>
EOF
FONTCONFIG_FILE="$scratch/minimal.conf" fc-cache >/dev/null 2>&1 || true

measure() { # <label> <fontconfig file or empty>
    local label=$1 config=$2
    local -a env=()
    [ -z "$config" ] || env=(env FONTCONFIG_FILE="$config")
    local fonts
    fonts=$("${env[@]}" fc-list | wc -l)
    # Warm the file cache, then alternate the programs so that all see the same machine.
    # (Each entry is a program with its options, split into words on purpose.)
    # shellcheck disable=SC2086
    for program in "${programs[@]}"; do "${env[@]}" "$timer" 0.2 $program >/dev/null; done
    declare -A samples
    for ((i = 0; i < runs; i++)); do
        for program in "${programs[@]}"; do
            # shellcheck disable=SC2086
            samples[$program]+="$("${env[@]}" "$timer" 1.0 $program)"$'\n'
        done
    done
    declare -A result
    for program in "${programs[@]}"; do
        for column in 1 2 3 4; do
            result[$program,$column]=$(awk -v c=$column 'NF { print $c }' <<<"${samples[$program]}" | median)
        done
    done
    echo "$label: $fonts fonts, median of $runs runs"
    printf '%-24s %12s %16s %10s %10s\n' "" "to map (ms)" "first frame (ms)" "RSS (KiB)" "PSS (KiB)"
    for i in 0 1 2; do
        p=${programs[$i]}
        printf '%-24s %12s %16s %10s %10s\n' "${names[$i]}" "${result[$p,1]}" "${result[$p,2]}" \
            "${result[$p,3]}" "${result[$p,4]}"
    done
    local c=${programs[0]} t=${programs[2]}
    awk -v a="${result[$c,2]}" -v b="${result[$t,2]}" -v c="${result[$c,3]}" -v d="${result[$t,3]}" \
        -v e="${result[$c,1]}" -v f="${result[$t,1]}" \
        'BEGIN { printf "oxilc / window with text: first frame %.2f, map %.2f, RSS %.2f\n\n", a / b, e / f, c / d }'
}

measure "minimal font set" "$scratch/minimal.conf"
measure "desktop font set" ""
