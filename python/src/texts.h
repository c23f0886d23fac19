// Texts between the library and Python: the library's bytes as str, and its
// compile errors as ruvize.DescriptionError.
#pragma once
#include <pybind11/pybind11.h>

#include <string>

#include "ruvize.hpp"

namespace ruvize_python {

// UTF-8 when the bytes are, otherwise Windows-1252: the library's own texts
// are, and so are many description files.
pybind11::str DecodeText(const std::string& bytes);

[[noreturn]] void RaiseDescriptionError(const ruvize::Error& error);
// ruvize.PointError for the point at index, which failed for status.
[[noreturn]] void RaisePointError(std::size_t index, ruvize::PointStatus status);

// The name of an object's type, for messages about wrong arguments.
std::string TypeName(pybind11::handle object);

}  // namespace ruvize_python
