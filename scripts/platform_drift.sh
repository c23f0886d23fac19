#!/usr/bin/env bash
# How far the Windows results lie from the Linux ones: the same grid of points
# through each projection forward and back and through a datum change, on the
# Linux build (build/) and on the Windows build under Wine (build-windows/),
# on the vector path and on the scalar one (VectorMath=0); both must be built.
# Prints the largest difference of each description on each path.
set -euo pipefail
cd "$(dirname "$0")/.."
linux=$PWD/build/tools/maintenance/drift/drift_points
windows=$PWD/build-windows/drift_points.exe
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export WINEPREFIX=$PWD/build-windows/wineprefix WINEDEBUG=-all

source scripts/drift_cases.sh

# A copy of each program for each path: the library reads VUROVARE.INI beside
# the program it is linked into.
for path in vector scalar; do
  mkdir -p "$work/linux-$path" "$work/windows-$path"
  cp "$linux" "$work/linux-$path/"
  cp "$windows" "$work/windows-$path/"
done
printf '[Settings]\nVectorMath=0\n' | tee "$work/linux-scalar/VUROVARE.INI" >"$work/windows-scalar/VUROVARE.INI"

compare() {  # name, unit of the results, description, input file
  local name=$1 unit=$2 description=$3 input=$4 path
  printf '%s\n' "$description" >"$work/$name.txt"
  for path in vector scalar; do
    "$work/linux-$path/drift_points" "$work/$name.txt" TFELLIPS.TXT <"$input" >"$work/$name.$path.linux"
    wine "$work/windows-$path/drift_points.exe" "$work/$name.txt" TFELLIPS.TXT <"$input" |
      tr -d '\r' >"$work/$name.$path.windows"
    drift_difference "$name $path" "$unit" "$work/$name.$path.linux" "$work/$name.$path.windows"
  done
}

cp src/resources/TFELLIPS.TXT "$work/"
cd "$work"
for entry in "${drift_cases[@]}"; do
  IFS='|' read -r name statement lat lon <<<"$entry"
  drift_grid "$lat" "$lon" >"$name.points"
  compare "$name" m "$(drift_forward "$statement")" "$name.points"
  # The inverse from the Linux images, so that both builds start from the same points.
  drift_from_hex "$name.vector.linux" >"$name.plane"
  compare "${name}_inverse" rad "$(drift_inverse "$statement")" "$name.plane"
done
drift_grid 58 15 >datum.points
compare datum rad "$(drift_datum_description)" datum.points
