#!/usr/bin/env bash
# How far the Windows results lie from the Linux ones: the same grid of points
# through each projection forward and back and through a datum change, on the
# Linux build (build/) and on the Windows build under Wine (build-windows/);
# both must be built. Prints the largest difference of each description.
set -euo pipefail
cd "$(dirname "$0")/.."
linux=$PWD/build/tools/drift/drift_points
windows=$PWD/build-windows/drift_points.exe
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export WINEPREFIX=$PWD/build-windows/wineprefix WINEDEBUG=-all

# name, projection statement (or a whole chain), centre latitude and longitude
cases=(
  "gauss|ELLIPSOID GRS80/ PROJ GAUSS G 15 0 0 DEG 0 500000 0.9996/|62|15"
  "lambert|ELLIPSOID GRS80/ PROJ LAMBERT G 3 0 0 DEG 46 30 0 DEG 49 0 0 DEG 44 0 0 DEG/|47|3"
  "mercator|ELLIPSOID GRS80/ PROJ MERCATOR G -9 0 0 DEG 38 0 0 DEG 1 41 0 0 DEG/|38|-9"
  "oblique_mercator|ELLIPSOID GRS80/ PROJ OBLIQUEMERCATOR A 53 30 0 DEG 4 0 0 DEG 115 0 0 DEG 0.99984/|4|115"
  "stereographic|ELLIPSOID GRS80/ PROJ STEREOGR G -45 0 0 DEG 90 0 0 DEG 1 70 0 0 DEG/|80|-45"
  "lambert_azimuthal|ELLIPSOID GRS80/ PROJ LAMBERTAZEQAREA G 10 0 0 DEG 52 0 0 DEG/|52|10"
)
datum="ELLIPSOID GRS80/ STACK H Z/ GEOCART/ FORMEL CART BW 7 -87 -98 -121 0 0 0 0/
ELLIPSOID 6378388 297/ CARTGEO/ RETURN H Z/"

grid() {  # centre latitude and longitude in degrees: a 17 x 17 grid, 1 degree apart
  python3 -c "
import math, sys
lat0, lon0 = float(sys.argv[1]), float(sys.argv[2])
for i in range(-8, 9):
  for j in range(-8, 9):
    print(repr(math.radians(lat0 + i)), repr(math.radians(lon0 + j)), 100.0)" "$1" "$2"
}

compare() {  # name, unit of the results, description, input file
  local name=$1 unit=$2 description=$3 input=$4
  printf '%s\n' "$description" >"$work/$name.txt"
  "$linux" "$work/$name.txt" TFELLIPS.TXT <"$input" >"$work/$name.linux"
  wine "$windows" "$work/$name.txt" TFELLIPS.TXT <"$input" | tr -d '\r' >"$work/$name.windows"
  python3 - "$name" "$unit" "$work/$name.linux" "$work/$name.windows" <<'PY'
import sys
name, unit, a, b = sys.argv[1:]
rows = [(l.split(), w.split()) for l, w in zip(open(a), open(b))]
scale = 6378137.0 if unit == "rad" else 1.0  # radians as metres on the ground
worst = max(abs(float.fromhex(x) - float.fromhex(y)) * (scale if k < 2 else 1.0)
            for l, w in rows for k, (x, y) in enumerate(zip(l, w)))
same = sum(l == w for l, w in rows)
print(f"{name:28} {len(rows):4} points, {same:4} identical, largest difference {worst:.3g} m")
PY
}

cp src/resources/TFELLIPS.TXT "$work/"
cd "$work"
for entry in "${cases[@]}"; do
  IFS='|' read -r name statement lat lon <<<"$entry"
  grid "$lat" "$lon" >"$name.points"
  compare "$name" m "FSYSTEM A/ LATLONG DEG/ TSYSTEM B/ PLAN METER/ $statement SLUT/" "$name.points"
  # The inverse from the Linux images, so that both builds start from the same points.
  python3 -c "
import sys
for line in open(sys.argv[1]): print(*[repr(float.fromhex(v)) for v in line.split()])" \
    "$name.linux" >"$name.plane"
  compare "${name}_inverse" rad "FSYSTEM B/ PLAN METER/ TSYSTEM A/ LATLONG DEG/ $statement SLUT/" \
    "$name.plane"
done
grid 58 15 >datum.points
compare datum rad "FSYSTEM A/ LATLONG DEG/ TSYSTEM B/ LATLONG DEG/ $datum SLUT/" datum.points
