#!/usr/bin/env bash
# Whether a change moved any result by a single bit: the drift points (each
# projection forward and back, a datum change) on both paths, the vector path
# and the scalar one (VectorMath=0), through drift_points of a given git
# revision, built in a temporary directory, and of this tree's build/ (or of a
# second revision). Prints each description's verdict, with the largest move
# where points moved; exit 1 on any difference. DRIFT_KEEP=DIR keeps the
# hex-float results.
#   scripts/drift_compare.sh REVISION [REVISION]
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -ge 1 ] || { echo "usage: $0 REVISION [REVISION]" >&2; exit 2; }
root=$PWD
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source scripts/drift_cases.sh

build_revision() {  # revision, directory for its drift_points
  local source=$work/source-$2
  mkdir -p "$source"
  git archive "$1" | tar -x -C "$source"
  cmake -S "$source" -B "$source/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$source/build" -j 6 --target drift_points >/dev/null
  local program=$source/build/tools/maintenance/drift/drift_points
  # Where revisions before tools/maintenance/ built it.
  [ -f "$program" ] || program=$source/build/tools/drift/drift_points
  cp "$program" "$work/$2/"
}

# Each side gets a vector and a scalar copy of its program; the library reads
# VUROVARE.INI beside the program it is linked into.
for side in before after; do
  mkdir -p "$work/$side" "$work/$side-scalar"
done
build_revision "$1" before
if [ $# -ge 2 ]; then
  build_revision "$2" after
else
  cp "$root/build/tools/maintenance/drift/drift_points" "$work/after/"
fi
for side in before after; do
  cp "$work/$side/drift_points" "$work/$side-scalar/"
  printf '[Settings]\nVectorMath=0\n' >"$work/$side-scalar/VUROVARE.INI"
done

cp src/resources/TFELLIPS.TXT "$work/"
cd "$work"
differing=0
run() {  # name, unit of the results, description, input points
  local name=$1 unit=$2 description=$3 input=$4 path suffix lines changed
  printf '%s\n' "$description" >"$name.txt"
  for path in vector scalar; do
    suffix=""
    [ "$path" = scalar ] && suffix=-scalar
    ./before$suffix/drift_points "$name.txt" TFELLIPS.TXT <"$input" >"$name.$path.before"
    ./after$suffix/drift_points "$name.txt" TFELLIPS.TXT <"$input" >"$name.$path.after"
    lines=$(wc -l <"$name.$path.before")
    changed=$(diff "$name.$path.before" "$name.$path.after" | grep -c '^<' || true)
    if [ "$lines" -eq 0 ]; then
      differing=1
      printf '%-28s no points\n' "$name $path"
    elif [ "$changed" -ne 0 ]; then
      differing=1
      drift_difference "$name $path" "$unit" "$name.$path.before" "$name.$path.after"
    else
      printf '%-28s %4d points, bit for bit\n' "$name $path" "$lines"
    fi
  done
}
for entry in "${drift_cases[@]}"; do
  IFS='|' read -r name statement lat lon <<<"$entry"
  drift_grid "$lat" "$lon" >"$name.points"
  run "$name" m "$(drift_forward "$statement")" "$name.points"
  # Both sides invert the same points: the earlier revision's forward results.
  drift_from_hex "$name.vector.before" >"$name.plane"
  run "${name}_inverse" rad "$(drift_inverse "$statement")" "$name.plane"
done
drift_grid 58 15 >datum.points
run datum rad "$(drift_datum_description)" datum.points
if [ -n "${DRIFT_KEEP:-}" ]; then
  mkdir -p "$DRIFT_KEEP" && cp ./*.before ./*.after "$DRIFT_KEEP/"
fi
exit "$differing"
