#!/usr/bin/env bash
# Remakes the figures of docs/accuracy.md: the Gauss-Krüger series against an
# exact transverse Mercator (GeographicLib's TransverseMercatorProj), and the
# forward-then-inverse error of every projection over its area of use.
# Usage: docs/accuracy/make_figures.sh [BUILD_DIR]   (default: build)
# Needs the built ruvize32_accuracy (BUILD_DIR/bench), and the Debian packages
# geographiclib-tools and gnuplot-nox.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../../build}" && pwd)
points=$build/bench/ruvize32_accuracy
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Ours: lat lon northing easting, false origin 0. The exact projection prints
# easting and northing; the difference is a distance in the plane, in mm.
"$points" gauss > "$work/ours.txt"
awk '{print $1, $2}' "$work/ours.txt" |
  TransverseMercatorProj -e 6378137 1/298.257222101 -l 15 -k 0.9996 -p 9 > "$work/exact.txt"
paste -d ' ' "$work/ours.txt" "$work/exact.txt" |
  awk '{dn = $3 - $6; de = $4 - $5
        if (NR > 1 && $1 != lat) print ""
        lat = $1
        printf "%s %s %.6f\n", $2 - 15, $1, 1000 * sqrt(dn * dn + de * de)}' > "$work/gauss.dat"
awk '$3 > max {max = $3} END {printf "largest difference %.3g mm\n", max}' "$work/gauss.dat"

gnuplot <<GNUPLOT
set terminal pngcairo size 900,700 font ",11"
set output "$here/gauss_vs_exact.png"
set title "Gauss-Krüger series minus exact transverse Mercator (GRS 80, k0 = 0.9996)"
set xlabel "longitude from the central meridian (degrees)"
set ylabel "latitude (degrees)"
set cblabel "difference (mm, log scale)"
set logscale cb
set format cb "%.0e"
set cbrange [1e-7:*]
set view map
set pm3d map interpolate 0,0
set palette rgbformulae 22,13,-31
splot "$work/gauss.dat" using 1:2:(\$3 < 1e-7 ? 1e-7 : \$3) with pm3d notitle
GNUPLOT

"$points" roundtrip > "$work/roundtrip.txt"
for name in gauss lambert mercator oblique_mercator stereographic lambert_azimuthal; do
  awk -v name="$name" '$1 == name {if (NR > 1 && $2 != lat && seen) print ""; lat = $2; seen = 1;
       print $3, $2, $4}' "$work/roundtrip.txt" > "$work/$name.dat"
  awk -v name="$name" '$3 > max {max = $3} END {printf "%-18s round trip at most %.3g m\n", name, max}' \
    "$work/$name.dat"
done

gnuplot <<GNUPLOT
set terminal pngcairo size 1200,1100 font ",10"
set output "$here/round_trip.png"
set multiplot layout 3,2 title "Forward then inverse: distance from the starting point (m, log scale)"
set view map
set pm3d map interpolate 0,0
set palette rgbformulae 22,13,-31
set logscale cb
set cbrange [1e-12:1e-5]
set format cb "%.0e"
set xlabel "longitude (degrees)"
set ylabel "latitude (degrees)"
do for [name in "gauss lambert mercator oblique_mercator stereographic lambert_azimuthal"] {
  set title name noenhanced
  splot "$work/".name.".dat" using 1:2:(\$3 < 1e-12 ? 1e-12 : \$3) with pm3d notitle
}
unset multiplot
GNUPLOT
echo "figures written to $here"
