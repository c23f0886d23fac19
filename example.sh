#!/usr/bin/env bash
# Builds the library and the ruvize tool, then takes the shipped points from
# geographic coordinates to the national Gauss-Krüger grid and back.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j 4 --target ruvize >/dev/null

echo "== geographic (degrees) to grid (metres): examples/points.txt"
./build/ruvize transform examples/to_grid.txt examples/points.txt | tee build/example_grid.txt
echo
echo "== and back to geographic"
./build/ruvize transform examples/from_grid.txt build/example_grid.txt
