"""What transform takes and gives: layouts, in place, columns, PROJ's order,
and every input it refuses."""
import numpy as np
import pytest

import ruvize
from conftest import sweden

TO_CART = "FSYSTEM A/ LATLONG DEG/ TSYSTEM B/ CART METER/ ELLIPSOID GRS80/ GEOCART/ SLUT/\n"


def rows(shape=(4, 3), **kw):
    return np.zeros(shape, **kw)


def readonly(a):
    a.flags.writeable = False
    return a


def test_rows_of_two_are_rows_of_three_at_height_zero(to_grid):
    points = sweden(10)
    points[:, 2] = 0.0
    np.testing.assert_array_equal(to_grid.transform(points[:, :2].copy()),
                                  to_grid.transform(points)[:, :2])


def test_any_split_gives_the_same_numbers(to_grid):
    # More points than the engine takes at once, and a tail.
    points = sweden(10007)
    whole = to_grid.transform(points)
    pieces = [to_grid.transform(points[a:b]) for a, b in [(0, 1), (1, 4097), (4097, 10007)]]
    np.testing.assert_array_equal(np.concatenate(pieces), whole)
    np.testing.assert_array_equal(to_grid.transform(np.empty((0, 3))), np.empty((0, 3)))


def test_in_place_and_on_a_copy(to_grid):
    points = sweden(100)
    given = points.copy()
    result = to_grid.transform(points)
    np.testing.assert_array_equal(points, given)
    for width in (2, 3):
        changed = given[:, :width].copy()
        assert to_grid.transform(changed, inplace=True) is changed
        np.testing.assert_array_equal(changed, result[:, :width])
    np.testing.assert_array_equal(to_grid.transform(readonly(given.copy())), result)


@pytest.mark.parametrize("angles,per_degree", [("rad", np.pi / 180.0), ("gon", 200.0 / 180.0)])
def test_angle_units(to_grid, angles, per_degree):
    points = sweden(20)
    expected = to_grid.transform(points)
    points[:, :2] *= per_degree
    np.testing.assert_allclose(to_grid.transform(points, angles=angles), expected,
                               rtol=0, atol=1e-8)


def test_xy_swaps_plane_and_geographic_ends_but_not_geocentric(to_grid):
    points = sweden(20)
    grid = to_grid.transform(points)
    swapped = np.ascontiguousarray(points[:, [1, 0, 2]])
    np.testing.assert_array_equal(to_grid.transform(swapped, xy=True), grid[:, [1, 0, 2]])
    cart = ruvize.Transformer.from_text(TO_CART)
    np.testing.assert_array_equal(cart.transform(swapped, xy=True), cart.transform(points))


def test_columns_give_what_rows_give(to_grid):
    points = sweden(100)
    expected = to_grid.transform(points)
    lat, lon, h = (points[:, c].copy() for c in range(3))
    x, y, z = to_grid.transform_columns(lat, lon, h)
    np.testing.assert_array_equal(np.column_stack([x, y, z]), expected)
    e, n = to_grid.transform_columns(lon, lat, xy=True)
    np.testing.assert_array_equal(np.column_stack([n, e]), to_grid.transform(points[:, :2].copy()))
    result = to_grid.transform_columns(lat, lon, h, inplace=True)
    assert all(r is c for r, c in zip(result, (lat, lon, h)))
    np.testing.assert_array_equal(np.column_stack([lat, lon, h]), expected)


BAD_POINTS = [
    # what, points, exception, words of the message
    ("a list", [[59.0, 18.0, 0.0]], TypeError, "numpy.ndarray"),
    ("integers", rows(dtype=np.int64), TypeError, "float64"),
    ("float32", rows(dtype=np.float32), TypeError, "float64"),
    ("big-endian", rows(dtype=">f8"), TypeError, "float64"),
    ("objects", rows(dtype=object), TypeError, "float64"),
    ("one column", rows((4, 1)), ValueError, "(N, 2) or (N, 3)"),
    ("four columns", rows((4, 4)), ValueError, "(N, 2) or (N, 3)"),
    ("1-D", np.zeros(3), ValueError, "(N, 2) or (N, 3)"),
    ("3-D", rows((2, 2, 3)), ValueError, "(N, 2) or (N, 3)"),
    ("Fortran order", np.asfortranarray(rows()), ValueError, "C-contiguous"),
    ("every other row", rows((8, 3))[::2], ValueError, "C-contiguous"),
    ("columns of a wider array", rows((4, 5))[:, :3], ValueError, "C-contiguous"),
    ("unaligned", np.frombuffer(bytearray(8 * 12 + 1), offset=1).reshape(4, 3), ValueError,
     "aligned"),
    # Its masked points were transformed as if they held numbers.
    ("masked", np.ma.masked_array(rows(), mask=np.eye(4, 3, dtype=bool)), TypeError, "masked"),
]


@pytest.mark.parametrize("what,points,exception,words", BAD_POINTS,
                         ids=[case[0] for case in BAD_POINTS])
def test_bad_points(to_grid, what, points, exception, words):
    with pytest.raises(exception, match=words.replace("(", r"\(").replace(")", r"\)")):
        to_grid.transform(points)


def test_bad_options_and_read_only_in_place(to_grid):
    for angles in ("grad", "DEG", ""):
        with pytest.raises(ValueError, match="'deg', 'rad' or 'gon'"):
            to_grid.transform(rows(), angles=angles)
    with pytest.raises(TypeError):
        to_grid.transform(rows(), angles=None)
    with pytest.raises(TypeError):
        to_grid.transform(rows(), "deg")  # the options are keywords only
    with pytest.raises(ValueError, match="read-only"):
        to_grid.transform(readonly(rows()), inplace=True)


SHARED = np.zeros(4)
BAD_COLUMNS = [
    # what, (x, y, z), in place, exception, words of the message
    ("a list", ([1.0], np.zeros(1), None), False, TypeError, "numpy.ndarray"),
    ("integers", (np.zeros(3), np.zeros(3, np.int32), None), False, TypeError, "float64"),
    ("2-D", (np.zeros((3, 1)), np.zeros(3), None), False, ValueError, "1-D"),
    ("strided", (np.zeros(6)[::2], np.zeros(3), None), False, ValueError, "C-contiguous"),
    ("lengths", (np.zeros(3), np.zeros(3), np.zeros(4)), False, ValueError, "z has 4 values"),
    ("read-only in place", (np.zeros(3), readonly(np.zeros(3)), None), True, ValueError,
     "read-only"),
    ("one array twice in place", (np.zeros(3),) * 2 + (None,), True, ValueError, "share memory"),
    ("overlapping in place", (SHARED[:3], SHARED[1:], None), True, ValueError, "share memory"),
    ("masked", (np.zeros(3), np.ma.masked_array(np.zeros(3), [0, 1, 0]), None), False, TypeError,
     "y is a masked array"),
]


@pytest.mark.parametrize("what,columns,inplace,exception,words", BAD_COLUMNS,
                         ids=[case[0] for case in BAD_COLUMNS])
def test_bad_columns(to_grid, what, columns, inplace, exception, words):
    with pytest.raises(exception, match=words):
        to_grid.transform_columns(*columns, inplace=inplace)


@pytest.mark.parametrize("width,options", [(2, {}), (3, {}), (3, {"angles": "rad"}),
                                           (2, {"xy": True})])
def test_out_gives_what_a_new_array_gives(to_grid, width, options):
    points = sweden(5000)[:, :width].copy()
    if options.get("angles") == "rad":
        points[:, :2] = np.radians(points[:, :2])
    expected = to_grid.transform(points, **options)
    out = np.full_like(points, np.nan)
    assert to_grid.transform(points, out=out, **options) is out
    np.testing.assert_array_equal(out, expected)
    columns = tuple(points[:, c].copy() for c in range(width))
    out = tuple(np.full(len(points), np.nan) for _ in range(width))
    assert to_grid.transform_columns(*columns, out=out, **options) is out
    np.testing.assert_array_equal(np.column_stack(out), expected)


def test_out_on_the_input_is_in_place(to_grid):
    points = sweden(100)
    expected = to_grid.transform(points)
    for inplace in (False, True):
        changed = points.copy()
        view = changed[:]  # another object on the same memory
        assert to_grid.transform(changed, out=view, inplace=inplace) is view
        np.testing.assert_array_equal(changed, expected)
    lat, lon, h = (points[:, c].copy() for c in range(3))
    to_grid.transform_columns(lat, lon, h, out=(lat, lon, h), inplace=True)
    np.testing.assert_array_equal(np.column_stack([lat, lon, h]), expected)
    # One column in place, the others into arrays of their own.
    lat, lon, h = (points[:, c].copy() for c in range(3))
    out = (lat, np.empty(100), np.empty(100))
    to_grid.transform_columns(lat, lon, h, out=out)
    np.testing.assert_array_equal(np.column_stack(out), expected)


ROWS = np.zeros((5, 3))
BAD_OUT = [
    # what, out (for points of shape (4, 3)), in place, exception, words of the message
    ("a list", [[0.0] * 3] * 4, False, TypeError, "numpy.ndarray"),
    ("float32", rows(dtype=np.float32), False, TypeError, "float64"),
    ("fewer rows", rows((3, 3)), False, ValueError, r"shape of points, \(4, 3\), not \(3, 3\)"),
    ("fewer columns", rows((4, 2)), False, ValueError, "shape of points"),
    ("flat", np.zeros(12), False, ValueError, "shape of points"),
    ("Fortran order", np.asfortranarray(rows()), False, ValueError, "C-contiguous"),
    ("read-only", readonly(rows()), False, ValueError, "read-only"),
    ("overlapping the points", ROWS[1:], False, ValueError, "shares memory with points"),
    ("another array in place", rows(), True, ValueError, "inplace=True, out must be points"),
    ("masked", np.ma.masked_array(rows()), False, TypeError, "out is a masked array"),
]


@pytest.mark.parametrize("what,out,inplace,exception,words", BAD_OUT,
                         ids=[case[0] for case in BAD_OUT])
def test_bad_out(to_grid, what, out, inplace, exception, words):
    points = ROWS[:4]
    before = points.copy()
    with pytest.raises(exception, match=words):
        to_grid.transform(points, out=out, inplace=inplace)
    np.testing.assert_array_equal(points, before)


X, Y = SHARED[:3], np.zeros(3)
BAD_OUT_COLUMNS = [
    # what, out (for columns x, y of 3 values), in place, exception, words of the message
    ("a list", [np.zeros(3), np.zeros(3)], False, TypeError, "tuple of 2 arrays"),
    ("too few", (np.zeros(3),), False, ValueError, "hold 2 arrays"),
    ("too many", (np.zeros(3),) * 3, False, ValueError, "hold 2 arrays"),
    ("integers", (np.zeros(3), np.zeros(3, np.int64)), False, TypeError, "out.1. .*float64"),
    ("too short", (np.zeros(3), np.zeros(2)), False, ValueError, "out.1. has 2 values, x has 3"),
    ("strided", (np.zeros(6)[::2], np.zeros(3)), False, ValueError, "C-contiguous"),
    ("read-only", (np.zeros(3), readonly(np.zeros(3))), False, ValueError, "read-only"),
    ("the columns swapped", (Y, X), False, ValueError, "out.0. shares memory with y"),
    ("overlapping its own column", (SHARED[1:], np.zeros(3)), False, ValueError,
     "out.0. shares memory with x"),
    ("one array twice", (np.zeros(3),) * 2, False, ValueError, "must not share memory"),
    ("another array in place", (X, np.zeros(3)), True, ValueError,
     "inplace=True, out.1. must be y"),
]


@pytest.mark.parametrize("what,out,inplace,exception,words", BAD_OUT_COLUMNS,
                         ids=[case[0] for case in BAD_OUT_COLUMNS])
def test_bad_out_columns(to_grid, what, out, inplace, exception, words):
    with pytest.raises(exception, match=words):
        to_grid.transform_columns(X, Y, out=out, inplace=inplace)
    assert not SHARED.any() and not Y.any()
