"""cmake --install puts a package that Debian's Python imports and that finds
its ellipsoid file, also under a prefix longer than the library's own
configuration path may be."""
import os
import subprocess
import sys

import pytest

from conftest import EXAMPLES

CHECK = """
import numpy, ruvize
t = ruvize.Transformer.from_file(sys.argv[1])
assert ruvize.__file__.startswith(sys.argv[2]), ruvize.__file__
print(t.transform(numpy.array([[59.329444, 18.068611, 28.0]]))[0, 0])
print(t.to_proj())
"""


def test_the_installed_package(tmp_path):
    build = os.environ.get("RUVIZE_BUILD_DIR")
    if not build:
        pytest.skip("RUVIZE_BUILD_DIR names no build tree")
    prefix = tmp_path / ("long-" * 8) / "prefix"
    subprocess.run(["cmake", "--install", build, "--prefix", str(prefix)], check=True,
                   capture_output=True)
    site = prefix / os.environ["RUVIZE_PYTHON_INSTALL_DIR"]
    environment = dict(os.environ, PYTHONPATH=str(site))
    run = subprocess.run([sys.executable, "-c", "import sys" + CHECK, str(EXAMPLES / "to_grid.txt"),
                          str(site)], capture_output=True, text=True, env=environment,
                         cwd=tmp_path)
    assert run.returncode == 0, run.stderr
    northing, pipeline = run.stdout.splitlines()
    assert abs(float(northing) - 6580759.0614) < 1e-3
    assert pipeline.startswith("+proj=pipeline") and "+proj=tmerc" in pipeline
