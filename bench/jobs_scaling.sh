#!/usr/bin/env bash
# How `ruvize transform --jobs N` scales: the same file of geographic points to
# the national grid with one job and with N, on N processors chosen by taskset,
# best of a few runs each. For comparison, the machine's own ceiling: N
# separate one-job runs at once, each on its own processor and its own 1/N of
# the points.
# Usage: bench/jobs_scaling.sh [BUILD_DIR]   (POINTS, JOBS, RUNS from the environment)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
ruvize=$build/ruvize
points=${POINTS:-4000000}
jobs=${JOBS:-8}
runs=${RUNS:-3}
cpus="0-$((jobs - 1))"

[ -x "$ruvize" ] || { echo "no $ruvize: build the command-line tool first" >&2; exit 1; }
# shellcheck source=grid_inputs.sh
. "$root/bench/grid_inputs.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

grid_inputs "$work" "$points"
split -n "l/$jobs" -d "$work/points.txt" "$work/part."

now() { date +%s.%N; }
# The best wall-clock seconds of runs of the command, output thrown away.
best() {
  local best="" start end
  for _ in $(seq "$runs"); do
    start=$(now); "$@" > /dev/null; end=$(now)
    best=$(awk -v s="$start" -v e="$end" -v b="$best" 'BEGIN { t = e - s; print (b == "" || t < b) ? t : b }')
  done
  echo "$best"
}
separate() {
  local cpu=0 part
  for part in "$work"/part.*; do
    taskset -c "$cpu" "$ruvize" transform --jobs 1 "$work/grid.txt" "$part" > /dev/null &
    cpu=$((cpu + 1))
  done
  wait
}

one=$(best taskset -c "$cpus" "$ruvize" transform --jobs 1 "$work/grid.txt" "$work/points.txt")
many=$(best taskset -c "$cpus" "$ruvize" transform --jobs "$jobs" "$work/grid.txt" "$work/points.txt")
ceiling=$(best separate)

awk -v n="$points" -v j="$jobs" -v one="$one" -v many="$many" -v ceiling="$ceiling" 'BEGIN {
  printf "points                 %d on %d processors\n", n, j;
  printf "--jobs 1               %.3f s  %.2f Mpt/s\n", one, n / one / 1e6;
  printf "--jobs %-2d              %.3f s  %.2f Mpt/s  %.2fx\n", j, many, n / many / 1e6, one / many;
  printf "%d separate processes   %.3f s  %.2f Mpt/s  %.2fx (the machine'"'"'s ceiling)\n", j, ceiling,
         n / ceiling / 1e6, one / ceiling;
}'
