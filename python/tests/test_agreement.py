"""The package gives what `ruvize transform` gives, bit for bit, on the
shipped examples in every angle unit."""
import subprocess

import numpy as np
import pytest

import ruvize
from conftest import EXAMPLES, sweden

DEGREES_TO = {"deg": 1.0, "rad": np.pi / 180.0, "gon": 200.0 / 180.0}


def grid(count):
    rng = np.random.default_rng(2)
    return np.column_stack([rng.uniform(6.1e6, 7.6e6, count), rng.uniform(3e5, 9e5, count),
                            rng.uniform(0.0, 500.0, count)])


def site(count):
    rng = np.random.default_rng(3)
    return rng.uniform(-2000.0, 2000.0, (count, 3))


def germany(count):
    rng = np.random.default_rng(4)
    return np.column_stack([rng.uniform(47.5, 55.0, count), rng.uniform(6.0, 15.0, count),
                            rng.uniform(0.0, 1500.0, count)])


# Each example with points of its source system (degrees where geographic),
# whether that system is geographic, and the angle units that matter to it.
ALL_UNITS = ("deg", "rad", "gon")
CASES = [("to_grid.txt", sweden, True, ALL_UNITS),
         ("from_grid.txt", grid, False, ALL_UNITS),
         ("datum_change.txt", germany, True, ALL_UNITS),
         ("site_to_grid.txt", site, False, ("deg",))]


def tool_transform(tool, description, points, angles, tmp_path):
    source = tmp_path / "points.txt"
    source.write_text("".join(" ".join(repr(v) for v in p) + "\n" for p in points))
    # 17 decimals read back as the very doubles the tool computed.
    run = subprocess.run([tool, "transform", "--angles", angles, "--precision", "17",
                          str(description), str(source)], capture_output=True, text=True)
    assert run.returncode == 0, run.stderr
    return np.array([[float(v) for v in line.split()] for line in run.stdout.splitlines()])


@pytest.mark.parametrize("name,points,geographic,angles",
                         [(n, p, g, a) for n, p, g, units in CASES for a in units])
def test_agrees_with_the_tool(tool, tmp_path, name, points, geographic, angles):
    t = ruvize.Transformer.from_file(EXAMPLES / name)
    given = points(300)
    if geographic:
        given[:, :2] *= DEGREES_TO[angles]
    expected = tool_transform(tool, EXAMPLES / name, given, angles, tmp_path)
    np.testing.assert_array_equal(t.transform(given, angles=angles), expected)


def test_the_shipped_cities_reach_the_grid(to_grid):
    cities = np.loadtxt(EXAMPLES / "points.txt", usecols=(0, 1, 2))
    stockholm = to_grid.transform(cities)[0]
    # What docs/ruvize.md shows PROJ's cct giving for the same point.
    np.testing.assert_allclose(stockholm, [6580759.0614, 674571.7531, 28.0], atol=1e-4)
