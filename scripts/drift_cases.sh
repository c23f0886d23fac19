# The drift points' descriptions and grids, sourced by platform_drift.sh and
# drift_compare.sh so that both measure the same points.

# name, projection statement (or a whole chain), centre latitude and longitude
drift_cases=(
  "gauss|ELLIPSOID GRS80/ PROJ GAUSS G 15 0 0 DEG 0 500000 0.9996/|62|15"
  "lambert|ELLIPSOID GRS80/ PROJ LAMBERT G 3 0 0 DEG 46 30 0 DEG 49 0 0 DEG 44 0 0 DEG/|47|3"
  "mercator|ELLIPSOID GRS80/ PROJ MERCATOR G -9 0 0 DEG 38 0 0 DEG 1 41 0 0 DEG/|38|-9"
  "oblique_mercator|ELLIPSOID GRS80/ PROJ OBLIQUEMERCATOR A 53 30 0 DEG 4 0 0 DEG 115 0 0 DEG 0.99984/|4|115"
  "stereographic|ELLIPSOID GRS80/ PROJ STEREOGR G -45 0 0 DEG 90 0 0 DEG 1 70 0 0 DEG/|80|-45"
  "lambert_azimuthal|ELLIPSOID GRS80/ PROJ LAMBERTAZEQAREA G 10 0 0 DEG 52 0 0 DEG/|52|10"
)
drift_datum="ELLIPSOID GRS80/ STACK H Z/ GEOCART/ FORMEL CART BW 7 -87 -98 -121 0 0 0 0/
ELLIPSOID 6378388 297/ CARTGEO/ RETURN H Z/"

drift_forward() {  # projection statement: the description from geographic to plane
  printf 'FSYSTEM A/ LATLONG DEG/ TSYSTEM B/ PLAN METER/ %s SLUT/\n' "$1"
}
drift_inverse() {
  printf 'FSYSTEM B/ PLAN METER/ TSYSTEM A/ LATLONG DEG/ %s SLUT/\n' "$1"
}
drift_datum_description() {
  printf 'FSYSTEM A/ LATLONG DEG/ TSYSTEM B/ LATLONG DEG/ %s SLUT/\n' "$drift_datum"
}

drift_grid() {  # centre latitude and longitude in degrees: a 17 x 17 grid, 1 degree apart
  /usr/bin/python3 -c "
import math, sys
lat0, lon0 = float(sys.argv[1]), float(sys.argv[2])
for i in range(-8, 9):
  for j in range(-8, 9):
    print(repr(math.radians(lat0 + i)), repr(math.radians(lon0 + j)), 100.0)" "$1" "$2"
}

# The verdict on two files of hex-float results of one description: the
# points, how many came out identical, the largest difference (radians as
# metres on the ground where the unit is rad).
drift_difference() {  # name, unit of the results (m or rad), two result files
  /usr/bin/python3 - "$@" <<'PY'
import sys
name, unit, a, b = sys.argv[1:]
rows = [(l.split(), w.split()) for l, w in zip(open(a), open(b))]
scale = 6378137.0 if unit == "rad" else 1.0
worst = max((abs(float.fromhex(x) - float.fromhex(y)) * (scale if k < 2 else 1.0)
             for l, w in rows for k, (x, y) in enumerate(zip(l, w))), default=0.0)
same = sum(l == w for l, w in rows)
print(f"{name:28} {len(rows):4} points, {same:4} identical, largest difference {worst:.3g} m")
PY
}

drift_from_hex() {  # hex-float results as decimal input points
  /usr/bin/python3 -c "
import sys
for line in open(sys.argv[1]): print(*[repr(float.fromhex(v)) for v in line.split()])" "$1"
}
