#include "texts.h"

namespace py = pybind11;

namespace ruvize_python {

py::str DecodeText(const std::string& bytes) {
  const auto size = static_cast<Py_ssize_t>(bytes.size());
  PyObject* text = PyUnicode_DecodeUTF8(bytes.data(), size, nullptr);
  if (text == nullptr) {
    PyErr_Clear();
    text = PyUnicode_Decode(bytes.data(), size, "cp1252", "replace");
  }
  if (text == nullptr) throw py::error_already_set();
  return py::reinterpret_steal<py::str>(text);
}

std::string TypeName(py::handle object) {
  return py::str(py::type::handle_of(object).attr("__name__"));
}

void RaiseDescriptionError(const ruvize::Error& error) {
  py::object type = py::module_::import("ruvize._errors").attr("DescriptionError");
  py::object value = type(error.code, DecodeText(error.text), DecodeText(error.explanation),
                          DecodeText(error.statement), error.line);
  PyErr_SetObject(type.ptr(), value.ptr());
  throw py::error_already_set();
}

void RaisePointError(std::size_t index, ruvize::PointStatus status) {
  py::object type = py::module_::import("ruvize._errors").attr("PointError");
  py::object value = type(index, ruvize::PointStatusText(status));
  PyErr_SetObject(type.ptr(), value.ptr());
  throw py::error_already_set();
}

}  // namespace ruvize_python
