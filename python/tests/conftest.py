"""Shared fixtures: the shipped examples, the built tool, sample points."""
import os
import pathlib

import numpy as np
import pytest

import ruvize

EXAMPLES = pathlib.Path(__file__).resolve().parents[2] / "examples"

# Compiles only with the configuration of sphere_config.
SPHERE = "FSYSTEM A/ LATLONG DEG/ TSYSTEM B/ PLAN METER/ ELLIPSOID TESTSPHERE/\n" \
         "PROJ GAUSS G 15 0 0 DEG 0 500000 1/ SLUT/\n"


@pytest.fixture(scope="session")
def tool():
    path = os.environ.get("RUVIZE_TOOL")
    if not path:
        pytest.skip("RUVIZE_TOOL names no built ruvize tool")
    return path


@pytest.fixture(scope="session")
def to_grid():
    return ruvize.Transformer.from_file(EXAMPLES / "to_grid.txt")


@pytest.fixture
def sphere_config(tmp_path):
    """A configuration directory whose ellipsoid file alone knows TESTSPHERE."""
    (tmp_path / "TFELLIPS.TXT").write_text("/* Test\nTESTSPHERE 6371000 0\n")
    return tmp_path


def sweden(count, seed=1):
    """Geographic points over Sweden: latitude, longitude (degrees), height."""
    rng = np.random.default_rng(seed)
    return np.column_stack([rng.uniform(55.0, 69.0, count), rng.uniform(10.0, 24.0, count),
                            rng.uniform(-20.0, 2000.0, count)])
