"""Coordinate transformations compiled from descriptions, over NumPy arrays.

    t = ruvize.Transformer.from_file("to_grid.txt")
    grid = t.transform(points)          # (N, 2|3) float64, degrees at geographic ends

ruvize.dask runs a transformer over Dask arrays and data frames.
"""
from ._errors import DescriptionError, PointError
from ._ruvize import Transformer, __version__

__all__ = ["DescriptionError", "PointError", "Transformer", "__version__"]
