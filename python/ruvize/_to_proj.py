"""Transformer.to_proj: the pipeline as the ruvize tool writes it.

The pipeline is written by the tool's own code, which this package does not
link; it runs the tool on the transformer's text and configuration.
"""
import functools
import os
import subprocess
import tempfile

from ._locations import TOOL


@functools.lru_cache(maxsize=64)
def pipeline(text: bytes, config_dir: bytes) -> str:
    with tempfile.TemporaryDirectory(prefix="ruvize-") as scratch:
        # The tool takes configuration directories of short paths only: a short
        # one of links to the configuration's files stands in for it.
        directory = os.fsdecode(config_dir)
        for name in os.listdir(directory):
            os.symlink(os.path.join(directory, name), os.path.join(scratch, name))
        path = os.path.join(scratch, "ruvize-to-proj-description")
        with open(path, "wb") as file:
            file.write(text)
        try:
            run = subprocess.run([TOOL, "--config-dir", scratch, "to-proj", path],
                                 capture_output=True, check=False)
        except FileNotFoundError:
            raise FileNotFoundError(f"to_proj runs the ruvize tool, which is not at {TOOL}") \
                from None
    if run.returncode != 0:
        reason = run.stderr.decode("utf-8", "replace").strip()
        # "ruvize: no PROJ pipeline for '<path>': <reason>"
        raise ValueError("no PROJ pipeline: " + reason.split("': ", 1)[-1])
    return run.stdout.decode("utf-8").strip()
