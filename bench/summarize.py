#!/usr/bin/python3
"""Turns a JSON run of ruvize32_bench into the Markdown table of README.md: one
row a case, with our cost a point on each path and PROJ's time over ours
measured in the same run (above 1: we are faster).

  taskset -c 3 ./build/bench/ruvize32_bench --benchmark_repetitions=3 \
      --benchmark_report_aggregates_only=true --benchmark_format=json > run.json
  bench/summarize.py run.json
"""
import json
import sys

PATHS = ["scalar", "vector4", "vector8"]


def cell(run, key, form):
    return form % run[key] if run is not None and key in run else "-"


def main(path):
    with open(path) as f:
        data = json.load(f)
    cases = {}
    for b in data["benchmarks"]:
        if b.get("aggregate_name", "median") != "median":
            continue
        name, path_name = b["run_name"].replace("/manual_time", "").rsplit("/", 1)
        cases.setdefault(name, {})[path_name] = b
    print("| case | PROJ ns/pt | scalar ns/pt | PROJ / scalar | 4 lanes ns/pt | PROJ / 4 lanes "
          "| 8 lanes ns/pt | PROJ / 8 lanes | largest difference to PROJ |")
    print("|---|---:|---:|---:|---:|---:|---:|---:|---:|")
    for name, runs in cases.items():
        row = [name, cell(runs.get("scalar"), "proj_ns", "%.1f")]
        for p in PATHS:
            row += [cell(runs.get(p), "ours_ns", "%.1f"), cell(runs.get(p), "vs_proj", "%.2f")]
        widest = runs.get("vector8") or runs.get("vector4") or runs.get("scalar")
        row.append(cell(widest, "diff_m", "%.1e m"))
        print("| " + " | ".join(row) + " |")


if __name__ == "__main__":
    main(sys.argv[1])
