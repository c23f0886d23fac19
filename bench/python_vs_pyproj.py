#!/usr/bin/python3
"""Geographic coordinates to the national grid (examples/to_grid.txt) for 10
million points: pyproj's Transformer.transform and ours, on one thread and on a
pool of threads, in one run. pyproj runs the pipeline that to_proj() writes for
the same description, so both do the same computation, and, once more on one
thread, the transformer its users make for the job, from_crs(EPSG:4619,
EPSG:3006) (SWEREF 99 to SWEREF 99 TM).

    PYTHONPATH=build/python bench/python_vs_pyproj.py [--points N] [--threads T]

Targets: ours on one thread at least 5 times pyproj's speed; a pool of 8
threads over one transformer at least 5 times one thread where 8 cores are
free. pyproj's transformers are not to be shared between threads, so its pool
gives each thread a transformer of its own. Ours runs twice more, on one thread
and on the pool, writing into one array made beforehand (out=, each piece into
its own slice), so that the pool's scaling shows both with a new array for
every call and without.
"""
import argparse
import concurrent.futures
import os
import pathlib
import resource
import threading
import time

import numpy as np
import pyproj

import ruvize

EXAMPLES = pathlib.Path(__file__).resolve().parents[1] / "examples"


def best(function, repeat):
    """The best time of repeat runs, the last result and the page faults a run."""
    times = []
    faults = resource.getrusage(resource.RUSAGE_SELF).ru_minflt
    for _ in range(repeat):
        start = time.perf_counter()
        result = function()
        times.append(time.perf_counter() - start)
    faults = resource.getrusage(resource.RUSAGE_SELF).ru_minflt - faults
    return min(times), result, faults / repeat


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--points", type=int, default=10_000_000)
    parser.add_argument("--threads", type=int, default=8)
    parser.add_argument("--repeat", type=int, default=3)
    args = parser.parse_args()

    ours = ruvize.Transformer.from_file(EXAMPLES / "to_grid.txt")
    pipeline = ours.to_proj()
    rng = np.random.default_rng(1)
    lat = rng.uniform(55.0, 69.0, args.points)
    lon = rng.uniform(10.0, 24.0, args.points)
    points = np.column_stack([lat, lon])
    # Pieces for the pools: several per thread, so that none waits for a slow one.
    pieces = [slice(p[0], p[-1] + 1) for p in np.array_split(np.arange(args.points),
                                                             8 * args.threads)]
    point_pieces = [points[p] for p in pieces]
    column_pieces = [(lon[p], lat[p]) for p in pieces]
    # Filled once, so that its pages are in place, as those of a reused buffer are.
    into = np.full_like(points, np.nan)

    theirs = pyproj.Transformer.from_pipeline(pipeline)
    from_crs = pyproj.Transformer.from_crs("EPSG:4619", "EPSG:3006", always_xy=True)
    local = threading.local()

    def pyproj_piece(piece):
        if not hasattr(local, "transformer"):
            local.transformer = pyproj.Transformer.from_pipeline(pipeline)
        return local.transformer.transform(*piece)

    with concurrent.futures.ThreadPoolExecutor(args.threads) as pool:
        runs = {
            "pyproj, 1 thread": best(lambda: theirs.transform(lon, lat), args.repeat),
            "pyproj from_crs, 1": best(lambda: from_crs.transform(lon, lat), args.repeat),
            "ruvize, 1 thread": best(lambda: ours.transform(points), args.repeat),
            f"pyproj, {args.threads} threads": best(
                lambda: list(pool.map(pyproj_piece, column_pieces)), args.repeat),
            f"ruvize, {args.threads} threads": best(
                lambda: list(pool.map(ours.transform, point_pieces)), args.repeat),
            "ruvize into one, 1": best(lambda: ours.transform(points, out=into), args.repeat),
            f"ruvize into one, {args.threads}": best(
                lambda: list(pool.map(lambda p: ours.transform(points[p], out=into[p]), pieces)),
                args.repeat),
        }

    easting, northing = runs["pyproj, 1 thread"][1]
    grid = runs["ruvize, 1 thread"][1]
    assert np.array_equal(into, grid)
    difference = max(np.abs(grid[:, 0] - northing).max(), np.abs(grid[:, 1] - easting).max())

    print(f"{args.points} points, geographic to the national grid; {os.cpu_count()} processors, "
          f"load average {os.getloadavg()[0]:.1f}; pyproj {pyproj.__version__}, "
          f"PROJ {pyproj.proj_version_str}; best of {args.repeat}")
    print(f"{'run':<22} {'s':>8} {'ns/point':>9} {'faults/run':>10}")
    for name, (seconds, _, faults) in runs.items():
        print(f"{name:<22} {seconds:8.3f} {seconds / args.points * 1e9:9.1f} {faults:10.0f}")
    seconds = {name: run[0] for name, run in runs.items()}
    one = seconds["ruvize, 1 thread"]
    print(f"ruvize over pyproj, 1 thread: {seconds['pyproj, 1 thread'] / one:.2f}, over "
          f"from_crs {seconds['pyproj from_crs, 1'] / one:.2f} (target 5)")
    print(f"ruvize, {args.threads} threads over 1 (target 5 on 8 free cores): new arrays "
          f"{one / seconds[f'ruvize, {args.threads} threads']:.2f}, into one array "
          f"{seconds['ruvize into one, 1'] / seconds[f'ruvize into one, {args.threads}']:.2f}")
    print(f"largest difference to pyproj: {difference:.1e} m")


if __name__ == "__main__":
    main()
