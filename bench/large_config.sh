#!/usr/bin/env bash
# Time of `ruvize transform` on one point with a large VUROVARE.INI: 300
# SystemPath keys (none holding the files) and enough registered pairs to make
# the file about 2.8 MB, so that every file search goes through all 300 keys.
# Usage: bench/large_config.sh [BUILD_DIR]   (default: build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
ruvize=$build/ruvize
[ -x "$ruvize" ] || { echo "no $ruvize: build the command-line tool first" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$root/src/resources/TFELLIPS.TXT" "$root/examples/from_grid.txt" "$work/"
{
  printf '[Settings]\r\n'
  for i in $(seq 300); do printf 'SystemPath%d=%s/missing%d\r\n' "$i" "$work" "$i"; done
  printf '[TransformationDescriptions]\r\n'
  awk 'BEGIN { for (i = 0; i < 45000; i++)
    printf "SourceSystem%06d->TargetSystem%06d=description_%06d.txt\r\n", i, i, i }'
} > "$work/VUROVARE.INI"

start=$(date +%s.%N)
echo '6580000 1628000' | "$ruvize" --config-dir "$work" transform "$work/from_grid.txt" > /dev/null
end=$(date +%s.%N)
awk -v bytes="$(stat -c %s "$work/VUROVARE.INI")" -v start="$start" -v end="$end" 'BEGIN {
  printf "VUROVARE.INI %.1f MB, 300 SystemPath keys\n", bytes / 1e6;
  printf "one point    %.3f s\n", end - start }'
