"""One transformer shared by threads, and carried to other processes."""
import concurrent.futures
import copy
import multiprocessing
import os
import pickle
import shutil
import threading

import numpy as np

import ruvize
from conftest import SPHERE, sweden


def test_eight_threads_share_one_transformer(to_grid):
    points = sweden(200_000)
    expected = to_grid.transform(points)
    start = threading.Barrier(8)

    def work(k):
        start.wait()  # all at once
        results = [to_grid.transform(points)]
        changed = points.copy()
        to_grid.transform(changed, inplace=True)
        results.append(changed)
        results.append(np.column_stack(to_grid.transform_columns(*points.T.copy())))
        return results

    with concurrent.futures.ThreadPoolExecutor(8) as pool:
        for results in pool.map(work, range(8)):
            for result in results:
                np.testing.assert_array_equal(result, expected)


def test_eight_threads_write_their_slices_of_one_out_array(to_grid):
    points = sweden(200_003)
    expected = to_grid.transform(points)
    out = np.full_like(points, np.nan)
    columns = tuple(np.full(len(points), np.nan) for _ in range(3))
    bounds = np.linspace(0, len(points), 8 * 8 + 1).astype(int)
    start = threading.Barrier(8)

    def work(k):
        start.wait()  # all at once
        for a, b in zip(bounds[k::8], bounds[k + 1::8]):
            to_grid.transform(points[a:b], out=out[a:b])
            to_grid.transform_columns(*points[a:b].T.copy(), out=tuple(c[a:b] for c in columns))

    with concurrent.futures.ThreadPoolExecutor(8) as pool:
        list(pool.map(work, range(8)))
    np.testing.assert_array_equal(out, expected)
    np.testing.assert_array_equal(np.column_stack(columns), expected)


def test_pickled_into_fresh_processes(to_grid, sphere_config):
    sphere = ruvize.Transformer.from_text(SPHERE, config_dir=sphere_config)
    for t in (to_grid, sphere):
        again = pickle.loads(pickle.dumps(t))
        assert (again.source, again.target, again.text, again.config_dir) == \
            (t.source, t.target, t.text, t.config_dir)
        assert copy.deepcopy(t).text == t.text
    points = sweden(1000)
    # Spawned, not forked: the children share nothing with this process.
    spawn = multiprocessing.get_context("spawn")
    with concurrent.futures.ProcessPoolExecutor(2, mp_context=spawn) as pool:
        for t in (to_grid, sphere):
            futures = [pool.submit(t.transform, points[k::3].copy()) for k in range(3)]
            for k, future in enumerate(futures):
                np.testing.assert_array_equal(future.result(), t.transform(points[k::3].copy()))


def test_the_package_configuration_goes_as_none(to_grid):
    # The package's own directory differs from one machine to the next.
    package = os.path.dirname(os.path.abspath(ruvize.__file__))
    state = pickle.dumps(to_grid)
    assert package.encode() not in state
    assert pickle.loads(state).config_dir is None


def test_unpickled_where_the_configuration_directory_is_not(tmp_path):
    # Workers without the directory died unpickling it.
    directory = tmp_path / "configuration"
    directory.mkdir()
    (directory / "VUROVARE.INI").write_text("[Settings]\r\nEllipsoidFileName=MINE.TXT\r\n")
    (directory / "MINE.TXT").write_text("/* Test\nTESTSPHERE 6371000 0\n")
    t = ruvize.Transformer.from_text(SPHERE, config_dir=directory)
    points = sweden(100)
    expected = t.transform(points)
    state = pickle.dumps(t)
    shutil.rmtree(directory)
    again = pickle.loads(state)
    assert again.config_dir == str(directory)
    np.testing.assert_array_equal(again.transform(points), expected)
    assert pickle.dumps(again) == state
    spawn = multiprocessing.get_context("spawn")
    with concurrent.futures.ProcessPoolExecutor(1, mp_context=spawn) as pool:
        np.testing.assert_array_equal(pool.submit(t.transform, points).result(), expected)
