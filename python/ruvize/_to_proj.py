"""Transformer.to_proj: the pipeline as the ruvize tool writes it.

The pipeline is written by the tool's own code, which this package does not
link; it runs the tool on the transformer's text and configuration.
"""
import functools
import os
import subprocess
import tempfile

from ._locations import TOOL

_PACKAGE_DIR = os.path.dirname(os.path.abspath(__file__))


@functools.lru_cache(maxsize=64)
def pipeline(text: bytes, config_dir: bytes) -> str:
    # The package's own configuration is the directory the module lies in.
    directory = os.fsdecode(config_dir) if config_dir else _PACKAGE_DIR
    with tempfile.TemporaryDirectory(prefix="ruvize-") as scratch:
        path = os.path.join(scratch, "description.txt")
        with open(path, "wb") as file:
            file.write(text)
        try:
            run = subprocess.run([TOOL, "--config-dir", directory, "to-proj", path],
                                 capture_output=True, check=False)
        except FileNotFoundError:
            raise FileNotFoundError(f"to_proj runs the ruvize tool, which is not at {TOOL}") \
                from None
    if run.returncode != 0:
        reason = run.stderr.decode("utf-8", "replace").strip()
        # "ruvize: no PROJ pipeline for '<scratch file>': <reason>"
        reason = reason.split("': ", 1)[-1]
        raise ValueError(f"no PROJ pipeline: {reason}")
    return run.stdout.decode("utf-8").strip()
