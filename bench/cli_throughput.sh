#!/usr/bin/env bash
# Throughput of `ruvize transform` on one job against PROJ's cct on the same
# file of one million geographic points, transformed to the national grid
# (transverse Mercator, 15° E, scale 0.9996, false easting 500000 m, GRS 80),
# each writing to a file. The two run in turn, REPEAT times (default 5), and
# the medians of wall-clock, user and system time are printed: on a shared
# machine the user time moves less than the wall time.
# Usage: bench/cli_throughput.sh [BUILD_DIR]   (default: build)
# Needs the built tool (BUILD_DIR/ruvize) and cct (Debian proj-bin).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
ruvize=$build/ruvize
points=${POINTS:-1000000}
repeat=${REPEAT:-5}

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

# Appends "wall user system" in seconds of one run of the command to FILE.
timed() {
  local file=$1
  shift
  local TIMEFORMAT='%R %U %S'
  { time "$@" > /dev/null; } 2>> "$file"
}

for _ in $(seq "$repeat"); do
  timed "$work/ours.times" "$ruvize" transform --jobs 1 -o "$work/ours.txt" "$work/grid.txt" \
    "$work/points.txt"
  timed "$work/theirs.times" sh -c 'cct -d 4 -c 2,1,3,4 +proj=tmerc +algo=poder_engsager \
    +ellps=GRS80 +lon_0=15 +k_0=0.9996 +x_0=500000 +y_0=0 "$1" > "$2"' cct "$work/points.txt" \
    "$work/theirs.txt"
done

# Medians of each column.
medians() {
  for column in 1 2 3; do
    cut -d ' ' -f "$column" "$1" | sort -n | awk '{ v[NR] = $1 } END { printf "%s ", v[int((NR + 1) / 2)] }'
  done
}

read -r ow ou os <<< "$(medians "$work/ours.times")"
read -r tw tu ts <<< "$(medians "$work/theirs.times")"
awk -v n="$points" -v r="$repeat" -v ow="$ow" -v ou="$ou" -v os="$os" \
  -v tw="$tw" -v tu="$tu" -v ts="$ts" -v load="$(cut -d ' ' -f 1-3 /proc/loadavg)" 'BEGIN {
  printf "points %d, medians of %d runs each, load average %s\n", n, r, load;
  printf "%-22s %8s %8s %8s %10s\n", "", "wall s", "user s", "sys s", "user+sys";
  printf "%-22s %8.3f %8.3f %8.3f %10.3f\n", "ruvize transform -j 1", ow, ou, os, ou + os;
  printf "%-22s %8.3f %8.3f %8.3f %10.3f\n", "cct", tw, tu, ts, tu + ts;
  printf "cct / ruvize: wall %.1f, user %.1f, user+sys %.1f\n", tw / ow, tu / ou, (tu + ts) / (ou + os);
}'
