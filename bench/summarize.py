#!/usr/bin/env python3
"""Turns a JSON run of ruvize32_bench into the Markdown table of README.md.

  ./build/bench/ruvize32_bench --benchmark_repetitions=5 \
      --benchmark_report_aggregates_only=true --benchmark_format=json > run.json
  bench/summarize.py run.json
"""
import json
import sys


def cell(run, key, form):
    return form % run[key] if key in run else "-"


def main(path):
    with open(path) as f:
        data = json.load(f)
    runs = [b for b in data["benchmarks"] if b.get("aggregate_name", "median") == "median"]
    print("| case | ours ns/pt | PROJ ns/pt | PROJ / ours | floor ns/pt | ours / floor | largest difference to PROJ |")
    print("|---|---:|---:|---:|---:|---:|---:|")
    for run in runs:
        name = run["run_name"].replace("/manual_time", "")
        print("| %s | %s | %s | %s | %s | %s | %s |" % (
            name, cell(run, "ours_ns", "%.1f"), cell(run, "proj_ns", "%.1f"),
            cell(run, "vs_proj", "%.2f"), cell(run, "floor_ns", "%.1f"),
            cell(run, "vs_floor", "%.2f"), cell(run, "diff_m", "%.1e m")))


if __name__ == "__main__":
    main(sys.argv[1])
