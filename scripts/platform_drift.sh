#!/usr/bin/env bash
# How far the Windows results lie from the Linux ones: the same grid of points
# through each projection forward and back and through a datum change, on the
# Linux build (build/) and on the Windows build under Wine (build-windows/);
# both must be built. Prints the largest difference of each description.
set -euo pipefail
cd "$(dirname "$0")/.."
linux=$PWD/build/tools/maintenance/drift/drift_points
windows=$PWD/build-windows/drift_points.exe
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export WINEPREFIX=$PWD/build-windows/wineprefix WINEDEBUG=-all

source scripts/drift_cases.sh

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
for entry in "${drift_cases[@]}"; do
  IFS='|' read -r name statement lat lon <<<"$entry"
  drift_grid "$lat" "$lon" >"$name.points"
  compare "$name" m "$(drift_forward "$statement")" "$name.points"
  # The inverse from the Linux images, so that both builds start from the same points.
  drift_from_hex "$name.linux" >"$name.plane"
  compare "${name}_inverse" rad "$(drift_inverse "$statement")" "$name.plane"
done
drift_grid 58 15 >datum.points
compare datum rad "$(drift_datum_description)" datum.points
