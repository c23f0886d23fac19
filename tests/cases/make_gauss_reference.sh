#!/bin/bash
# Remakes gauss_reference.txt: Gauss-Krüger reference points from PROJ's
# sixth-order transverse Mercator (cct of Debian's proj-bin, 9.1.1 when made).
# Each line: zone, latitude, longitude (degrees), northing, easting (metres).
set -eu
cd "$(dirname "$0")"
grs80="+ellps=GRS80 +algo=poder_engsager +proj=tmerc +y_0=0"
# The same points for both zones, within 10 degrees of both central meridians.
points() {
  for lat in -40 0.5 30 45 55 58.25 62 65.5 69 80 89.5; do
    for lon in 6.5 9 12 14.75 15 16.5 19.75 25; do
      echo "$lon $lat 0 0"
    done
  done
}
zone() {
  name=$1 lon0=$2 shift=$3 k0=$4
  points | cct -d 9 $grs80 +lon_0="$lon0" +k_0="$k0" +x_0="$shift" |
    paste -d' ' - <(points) |
    awk -v z="$name" '{ printf "%s %s %s %s %s\n", z, $6, $5, $2, $1 }'
}
{
  echo "# zone lat_deg lon_deg northing_m easting_m (made by make_gauss_reference.sh)"
  zone national 15 500000 0.9996
  zone local 16.5 150000 1
} > gauss_reference.txt
