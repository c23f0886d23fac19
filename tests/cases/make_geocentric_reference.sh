#!/bin/bash
# Remakes geocentric_reference.txt, seven_param_reference.txt and
# datum_change_reference.txt from PROJ (cct and projinfo of Debian's proj-bin,
# 9.1.1 when made): its exact geocentric conversion and its exact
# seven-parameter transformation (rotations in seconds of arc, scale in parts
# per million).
set -eu
cd "$(dirname "$0")"

# a and reciprocal flattening: GRS 80 and Bessel 1841
ellipsoids="6378137 298.257222101
6377397.155 299.1528128"

points() {
  for lat in -89.99 -60 -33.3 0 12.5 45 59.3 78 89.999; do
    for lon in -179 -45 0 18 135; do
      for h in -500 0 1500 100000; do
        echo "$lon $lat $h 0"
      done
    done
  done
}

{
  echo "# a rf lat_deg lon_deg h_m X_m Y_m Z_m (made by make_geocentric_reference.sh)"
  echo "$ellipsoids" | while read -r a rf; do
    points | cct -d 9 +proj=cart +a="$a" +rf="$rf" | paste -d' ' - <(points) |
      awk -v a="$a" -v rf="$rf" '{ print a, rf, $6, $5, $7, $1, $2, $3 }'
  done
} > geocentric_reference.txt

# tx ty tz (m) rx ry rz (") s (ppm): a published datum shift (the rotations of
# the position-vector original with their signs turned), and large rotations
# where the small-angle matrix would be far off.
sets="598.1 73.7 418.2 -0.202 -0.045 2.455 6.7
-1.5 2.25 -3 3600 -7200 5000 -12.5"

cartesian() {
  for lat in -60 0 45 59.3 89.999; do
    for lon in -179 0 18 135; do
      echo "$lon $lat 250 0"
    done
  done | cct -d 9 +proj=cart +ellps=GRS80 | awk '{ print $1, $2, $3, 0 }'
}

{
  echo "# tx ty tz rx ry rz s X Y Z X' Y' Z' (made by make_geocentric_reference.sh)"
  echo "$sets" | while read -r tx ty tz rx ry rz s; do
    cartesian | cct -d 9 +proj=helmert +convention=coordinate_frame +exact \
        +x="$tx" +y="$ty" +z="$tz" +rx="$rx" +ry="$ry" +rz="$rz" +s="$s" |
      paste -d' ' <(cartesian) - |
      awk -v p="$tx $ty $tz $rx $ry $rz $s" '{ print p, $1, $2, $3, $5, $6, $7 }'
  done
} > seven_param_reference.txt

# The datum change of examples/datum_change.txt: EPSG transformation 1776 as
# PROJ's database gives it, with the exact rotation matrix. Latitude and
# longitude in degrees, the height passes unchanged.
datum_change=$(projinfo -k operation EPSG:1776 -o PROJ -q --single-line |
  sed 's/+convention=position_vector/& +exact/')
sites() {
  for site in "47.8 8.0" "48.14 11.58" "50.94 6.96" "52.0 10.5" "53.55 9.99" "54.3 10.1"; do
    for h in 0 850; do echo "$site $h 0"; done
  done
}
{
  echo "# lat lon h (DHDN) lat lon (ETRS89) (made by make_geocentric_reference.sh)"
  # shellcheck disable=SC2086
  sites | cct -d 12 $datum_change | paste -d' ' <(sites) - |
    awk '{ print $1, $2, $3, $5, $6 }'
} > datum_change_reference.txt
