#include "array_arguments.h"

#include <functional>

#include "texts.h"

namespace py = pybind11;

namespace ruvize_python {

namespace {

std::string Shape(const py::array& a) { return py::str(a.attr("shape")); }

// What every array of points must be, whatever its shape.
py::array CheckDoubles(py::handle object, const std::string& name, bool writeable) {
  if (!py::isinstance<py::array>(object)) {
    throw py::type_error(name + " must be a numpy.ndarray of float64, not " + TypeName(object));
  }
  auto a = py::reinterpret_borrow<py::array>(object);
  const py::dtype dtype = a.dtype();
  if (dtype.kind() != 'f' || dtype.itemsize() != 8 || !dtype.attr("isnative").cast<bool>()) {
    throw py::type_error(name + " must have dtype float64, not " +
                         std::string(py::str(py::object(dtype))));
  }
  if (!(a.flags() & py::array::c_style)) {
    throw py::value_error(name + " must be C-contiguous; numpy.ascontiguousarray makes a copy "
                                 "that is");
  }
  if (!(a.flags() & py::detail::npy_api::NPY_ARRAY_ALIGNED_)) {
    throw py::value_error(name + " must be aligned to 8 bytes; numpy.array makes a copy that is");
  }
  if (writeable && !a.writeable()) {
    throw py::value_error(name + " is read-only; inplace=True needs a writeable array");
  }
  return a;
}

}  // namespace

py::array CheckRows(py::handle points, bool writeable) {
  py::array a = CheckDoubles(points, "points", writeable);
  if (a.ndim() != 2 || (a.shape(1) != 2 && a.shape(1) != 3)) {
    throw py::value_error("points must have shape (N, 2) or (N, 3), not " + Shape(a));
  }
  return a;
}

PointColumns RowsOf(const py::array& rows) {
  // Read-only input is only ever read: the columns of the output are the
  // ones written.
  auto* data = static_cast<double*>(const_cast<void*>(rows.data()));
  const auto width = static_cast<std::size_t>(rows.shape(1));
  return {{data, data + 1, width == 3 ? data + 2 : nullptr}, width};
}

py::array CheckColumn(py::handle column, const char* name, const py::array* first,
                      bool writeable) {
  py::array a = CheckDoubles(column, name, writeable);
  if (a.ndim() != 1) {
    throw py::value_error(std::string(name) + " must be 1-D, not of shape " + Shape(a));
  }
  if (first != nullptr && a.shape(0) != first->shape(0)) {
    throw py::value_error(std::string(name) + " has " + std::to_string(a.shape(0)) +
                          " values, x has " + std::to_string(first->shape(0)));
  }
  return a;
}

void CheckDisjoint(const py::array* columns, int count) {
  for (int i = 0; i < count; ++i) {
    for (int k = i + 1; k < count; ++k) {
      auto* a = static_cast<const char*>(columns[i].data());
      auto* b = static_cast<const char*>(columns[k].data());
      const auto aEnd = a + columns[i].nbytes();
      const auto bEnd = b + columns[k].nbytes();
      if (std::less<>()(a, bEnd) && std::less<>()(b, aEnd)) {
        throw py::value_error("columns changed in place must not share memory");
      }
    }
  }
}

ruvize::AngleUnit ParseAngles(const std::string& angles) {
  if (angles == "deg") return ruvize::AngleUnit::Degree;
  if (angles == "rad") return ruvize::AngleUnit::Radian;
  if (angles == "gon") return ruvize::AngleUnit::Gon;
  throw py::value_error("angles must be 'deg', 'rad' or 'gon', not '" + angles + "'");
}

}  // namespace ruvize_python
