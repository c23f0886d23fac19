#!/usr/bin/env bash
# Throughput of `ruvize transform` on one job against PROJ's cct on the same
# file of one million geographic points, transformed to the national grid
# (transverse Mercator, 15° E, scale 0.9996, false easting 500000 m, GRS 80),
# each writing to a file, and of `ruvize transform -j 100000`, whose jobs are
# cut to the processors and start as the input needs them. They run in turn,
# REPEAT times (default 5), and the medians of wall-clock, user and system
# time and of the peak resident memory are printed: on a shared machine the
# user time moves less than the wall time.
# Usage: bench/cli_throughput.sh [BUILD_DIR]   (default: build)
# Needs the built tool (BUILD_DIR/ruvize), cct (Debian proj-bin) and GNU time
# (Debian time).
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
[ -x /usr/bin/time ] || { echo "/usr/bin/time not found (Debian package time)" >&2; exit 1; }

# shellcheck source=grid_inputs.sh
. "$root/bench/grid_inputs.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

grid_inputs "$work" "$points"

# Appends "wall user system peak-KiB" of one run of the command to FILE.
timed() {
  local file=$1
  shift
  /usr/bin/time -f '%e %U %S %M' -a -o "$file" "$@" > /dev/null
}

for _ in $(seq "$repeat"); do
  timed "$work/ours.times" "$ruvize" transform --jobs 1 -o "$work/ours.txt" "$work/grid.txt" \
    "$work/points.txt"
  timed "$work/many.times" sh -c '"$1" transform --jobs 100000 -o "$2" "$3" "$4" 2>/dev/null' \
    ruvize "$ruvize" "$work/many.txt" "$work/grid.txt" "$work/points.txt"
  timed "$work/theirs.times" sh -c 'cct -d 4 -c 2,1,3,4 +proj=tmerc +algo=poder_engsager \
    +ellps=GRS80 +lon_0=15 +k_0=0.9996 +x_0=500000 +y_0=0 "$1" > "$2"' cct "$work/points.txt" \
    "$work/theirs.txt"
done
cmp -s "$work/ours.txt" "$work/many.txt" || { echo "-j 100000 wrote other points" >&2; exit 1; }

# Medians of each column.
medians() {
  for column in 1 2 3 4; do
    cut -d ' ' -f "$column" "$1" | sort -n | awk '{ v[NR] = $1 } END { printf "%s ", v[int((NR + 1) / 2)] }'
  done
}

row() {
  read -r wall user system peak <<< "$(medians "$2")"
  awk -v label="$1" -v w="$wall" -v u="$user" -v s="$system" -v m="$peak" 'BEGIN {
    printf "%-26s %8.3f %8.3f %8.3f %10.3f %9.1f\n", label, w, u, s, u + s, m / 1024 }'
}

read -r ow ou os _ <<< "$(medians "$work/ours.times")"
read -r tw tu ts _ <<< "$(medians "$work/theirs.times")"
printf "points %d, medians of %d runs each, load average %s\n" "$points" "$repeat" \
  "$(cut -d ' ' -f 1-3 /proc/loadavg)"
printf "%-26s %8s %8s %8s %10s %9s\n" "" "wall s" "user s" "sys s" "user+sys" "peak MB"
row "ruvize transform -j 1" "$work/ours.times"
row "ruvize transform -j 100000" "$work/many.times"
row "cct" "$work/theirs.times"
awk -v ow="$ow" -v ou="$ou" -v os="$os" -v tw="$tw" -v tu="$tu" -v ts="$ts" 'BEGIN {
  printf "cct / ruvize -j 1: wall %.1f, user %.1f, user+sys %.1f\n", tw / ow, tu / ou, (tu + ts) / (ou + os);
}'
