"""A transformer over Dask arrays and data frames, on one machine or a cluster.

Each block or partition is transformed by one call of the transformer, which
goes into the graph once: a worker fetches (and unpickles) it once, however
many blocks it runs. Every point depends on nothing but itself, so the result
is the same, bit for bit, as one call on all the points, whatever the chunks.
"""
import dask
import dask.array as da
import dask.dataframe as dd
import numpy as np
import pandas as pd
from dask.base import tokenize

from ._ruvize import Transformer

__all__ = ["transform", "transform_frame"]

_OPTIONS = ("angles", "xy")


def _check(transformer, options):
    if not isinstance(transformer, Transformer):
        raise TypeError(f"transformer must be a ruvize.Transformer, not {type(transformer).__name__}")
    if "inplace" in options:
        raise TypeError("inplace is not for Dask collections: their blocks are never changed")
    unknown = sorted(set(options) - set(_OPTIONS))
    if unknown:
        raise TypeError(f"unexpected keyword arguments {unknown}; the options are {list(_OPTIONS)}")


def _shared(transformer):
    name = "ruvize-transformer-" + tokenize(transformer.__getstate__())
    return dask.delayed(transformer, name=name, pure=True)


def _transform_block(block, transformer, **options):
    # A block's layout is Dask's choice, not the caller's: blocks that come
    # over the network may lie anywhere in a buffer.
    return transformer.transform(np.require(block, np.float64, "CA"), **options)


def transform(arr, transformer, **options):
    """Transforms a Dask array of shape (N, 2) or (N, 3), float64.

    options: angles and xy, as for Transformer.transform. Returns a Dask array
    of the same shape and chunks along the points.
    """
    _check(transformer, options)
    if not isinstance(arr, da.Array):
        raise TypeError(f"arr must be a dask.array.Array, not {type(arr).__name__}")
    if arr.ndim != 2 or arr.shape[1] not in (2, 3):
        raise ValueError(f"arr must have shape (N, 2) or (N, 3), not {arr.shape}")
    if arr.dtype != np.float64:
        raise TypeError(f"arr must have dtype float64, not {arr.dtype}")
    # Every block holds whole points.
    arr = arr.rechunk({1: -1})
    # Bad options fail here rather than on a worker.
    meta = transformer.transform(np.empty((0, arr.shape[1])), **options)
    return arr.map_blocks(_transform_block, _shared(transformer), dtype=np.float64, meta=meta,
                          **options)


def _check_names(frame_columns, columns, out):
    # A name given twice would have one result overwrite another.
    for what, names in (("columns", columns), ("out", out)):
        repeated = sorted({name for name in names if names.count(name) > 1})
        if repeated:
            raise ValueError(f"{what} names {repeated} more than once")
    missing = [c for c in columns if c not in frame_columns]
    if missing:
        raise ValueError(f"the frame has no columns {missing}")


def _transform_partition(part, transformer, columns, out, options):
    for c in columns:
        if part[c].dtype != np.float64:
            raise TypeError(f"column {c!r} has dtype {part[c].dtype}, not float64 "
                            f"(read_csv(..., dtype={{{c!r}: float}}) reads it as float64)")
    points = np.column_stack([part[c].to_numpy() for c in columns])
    transformer.transform(points, inplace=True, **options)
    return part.assign(**{name: points[:, i] for i, name in enumerate(out)})


def transform_frame(df, transformer, columns=("lat", "lon", "h"), out=None, **options):
    """Transforms two or three float64 columns of a Dask or pandas DataFrame.

    columns: the point's columns in the transformer's order (or PROJ's with
    xy=True); out: the names of the result's columns, by default the same
    (replaced). Other columns pass unchanged. options: angles and xy.
    """
    _check(transformer, options)
    columns = tuple(columns)
    out = columns if out is None else tuple(out)
    if len(columns) not in (2, 3):
        raise ValueError(f"columns must name 2 or 3 columns, not {len(columns)}")
    if len(out) != len(columns):
        raise ValueError(f"out must name as many columns as columns ({len(columns)}), not {len(out)}")
    if not isinstance(df, (pd.DataFrame, dd.DataFrame)):
        raise TypeError(f"df must be a Dask or pandas DataFrame, not {type(df).__name__}")
    _check_names(list(df.columns), columns, out)
    if isinstance(df, pd.DataFrame):
        return _transform_partition(df, transformer, columns, out, options)
    meta = _transform_partition(df._meta, transformer, columns, out, options)
    return df.map_partitions(_transform_partition, _shared(transformer), columns, out, options,
                             meta=meta)
