#!/usr/bin/env bash
# Throughput of `ruvize transform` against PROJ's cct on the same file of one
# million geographic points, transformed to the national grid (transverse
# Mercator, 15° E, scale 0.9996, false easting 500000 m, GRS 80).
# Usage: bench/cli_throughput.sh [BUILD_DIR]   (default: build)
# Needs the built tool (BUILD_DIR/ruvize) and cct (Debian proj-bin).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
ruvize=$build/ruvize
points=${POINTS:-1000000}

if [ ! -x "$ruvize" ]; then
  echo "no $ruvize: build the command-line tool first" >&2
  exit 1
fi
command -v cct > /dev/null || { echo "cct not found (Debian package proj-bin)" >&2; exit 1; }

# shellcheck source=grid_inputs.sh
. "$root/bench/grid_inputs.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

grid_inputs "$work" "$points"

# Seconds of wall-clock time of the command, its output thrown away.
seconds() {
  local start end
  start=$(date +%s.%N)
  "$@" > /dev/null
  end=$(date +%s.%N)
  awk -v start="$start" -v end="$end" 'BEGIN { printf "%.3f", end - start }'
}

ours=$(seconds "$ruvize" transform "$work/grid.txt" "$work/points.txt")
theirs=$(seconds cct -d 4 -c 2,1,3,4 +proj=tmerc +algo=poder_engsager +ellps=GRS80 +lon_0=15 \
  +k_0=0.9996 +x_0=500000 +y_0=0 "$work/points.txt")

awk -v n="$points" -v ours="$ours" -v theirs="$theirs" 'BEGIN {
  printf "points           %d\n", n;
  printf "ruvize transform %.3f s  %.3f us/point\n", ours, ours * 1e6 / n;
  printf "cct              %.3f s  %.3f us/point\n", theirs, theirs * 1e6 / n;
  printf "ratio            %.2f (cct time / ruvize time)\n", theirs / ours;
}'
