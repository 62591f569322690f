#!/usr/bin/env bash
# Start-up benchmark: time from process start until the start screen is
# painted, and peak memory, for lumbra and for a minimal Qt window program
# (the floor). Prints both and their ratios. Runs on Qt's offscreen platform
# unless QT_QPA_PLATFORM says otherwise.
#
#   bench/startup.sh [build-dir] [runs]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:-$here/../build}"
runs="${2:-15}"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
export LUMBRA_BENCH_FIRST_PAINT=1
export LUMBRA_DRIVE_C="$(mktemp -d)"
trap 'rm -rf "$LUMBRA_DRIVE_C"' EXIT

measure() { # prints "<median first-paint ms> <median peak KiB>"
    local exe="$1" times=() mems=()
    for ((i = 0; i < runs; i++)); do
        local out
        out=$( { /usr/bin/time -f 'peak-kib %M' "$exe" ; } 2>&1 )
        times+=("$(awk '/first-paint-ms/ {print $2}' <<<"$out")")
        mems+=("$(awk '/peak-kib/ {print $2}' <<<"$out")")
    done
    local t m
    t=$(printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
    m=$(printf '%s\n' "${mems[@]}" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
    echo "$t $m"
}

read -r lt lm < <(measure "$build/lumbra")
read -r ft fm < <(measure "$build/bench/lumbra_bench_floor")
echo "lumbra: first paint ${lt} ms, peak ${lm} KiB"
echo "floor:  first paint ${ft} ms, peak ${fm} KiB"
awk -v lt="$lt" -v ft="$ft" -v lm="$lm" -v fm="$fm" 'BEGIN {
    tr = (ft > 0) ? lt / ft : 0; mr = (fm > 0) ? lm / fm : 0;
    printf "ratio: time %.2fx, memory %.2fx (goal: at most 1.30x each)\n", tr, mr }'
