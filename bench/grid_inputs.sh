# Sourced by the throughput scripts: grid_inputs DIR POINTS writes DIR/points.txt,
# POINTS reproducible geographic points over Scandinavia (latitude, longitude
# in degrees, height: the order of our geographic points; cct reads the
# longitude from the second column), and DIR/grid.txt, the description to the
# national grid (transverse Mercator, 15° E, scale 0.9996, false easting
# 500000 m, GRS 80).
grid_inputs() {
  awk -v n="$2" 'BEGIN {
    srand(1);
    for (i = 0; i < n; i++)
      printf "%.9f %.9f %.3f\n", 55 + 14 * rand(), 5 + 20 * rand(), 2000 * rand();
  }' > "$1/points.txt"
  cat > "$1/grid.txt" <<'DESCRIPTION'
FSYSTEM WGS/ LATLONG DEG/ ELLIPSOID GRS80/
PROJ GAUSS G 15 0 0 DEG 0 500000 0.9996/
TSYSTEM GRID/ PLAN METER/ SLUT/
DESCRIPTION
}
