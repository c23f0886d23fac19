#!/usr/bin/env bash
# RUVIZE32.dll under Wine beside libruvize32.so and PROJ on Linux, in one run:
# ruvize32_exports_bench of each build (build/ and build-windows/, both built
# with the target ruvize32_exports_bench) in turn ROUNDS times on one
# processor, then the medians as the table of bench/README.md.
#   bench/dll_side_by_side.sh [PROCESSOR] [ROUNDS] [REPEATS]
set -euo pipefail
cd "$(dirname "$0")/.."
cpu=${1:-0}
rounds=${2:-3}
repeats=${3:-15}
linux=build/bench/exports/ruvize32_exports_bench
windows=build-windows/bench/exports/ruvize32_exports_bench.exe
for program in "$linux" "$windows"; do
  [ -x "$program" ] || { echo "$program is not built" >&2; exit 1; }
done
export WINEPREFIX=$PWD/build-windows/wineprefix WINEDEBUG=-all
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for round in $(seq "$rounds"); do
  taskset -c "$cpu" "$linux" "$repeats" >"$work/so.$round"
  taskset -c "$cpu" wine "$windows" "$repeats" | tr -d '\r' >"$work/dll.$round"
done
/usr/bin/python3 - "$work" "$rounds" <<'PY'
import statistics, sys
work, rounds = sys.argv[1], int(sys.argv[2])
times = {}  # (case, path, side) -> [ns]
order = []
for side in ("so", "dll"):
    for r in range(1, rounds + 1):
        for line in open(f"{work}/{side}.{r}"):
            case, path, ours, proj = line.split()
            if (case, path) not in order:
                order.append((case, path))
            times.setdefault((case, path, side), []).append(float(ours))
            if proj != "-":
                times.setdefault((case, "proj", side), []).append(float(proj))
med = {k: statistics.median(v) for k, v in times.items()}
cases = list(dict.fromkeys(case for case, _ in order))
def cell(x, form="%.1f"):
    return form % x if x is not None else "-"
print("| case | PROJ ns/pt | .so scalar | DLL scalar | DLL / .so | PROJ / DLL scalar "
      "| .so vector | DLL vector | DLL / .so | PROJ / DLL vector |")
print("|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|")
for case in cases:
    proj = med.get((case, "proj", "so"))
    row = [case, cell(proj)]
    for path in ("scalar", "vector"):
        so, dll = med[(case, path, "so")], med[(case, path, "dll")]
        row += [cell(so), cell(dll), cell(dll / so, "%.2f"),
                cell(proj / dll if proj else None, "%.2f")]
    print("| " + " | ".join(row) + " |")
PY
