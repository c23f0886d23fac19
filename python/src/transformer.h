// ruvize.Transformer: one compiled description, shared by any number of
// threads, carried to other processes as its text and configuration.
#pragma once
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "ruvize.hpp"

namespace ruvize_python {

// The extension module's directory: the package's own configuration, with
// the default ellipsoid file.
const std::string& PackageDirectory();

class Transformer {
 public:
  using ConfigDirectory = std::optional<std::filesystem::path>;

  static Transformer FromFile(const std::filesystem::path& path, const ConfigDirectory& directory);
  static Transformer FromText(pybind11::handle text, const ConfigDirectory& directory);

  pybind11::str Source() const;
  pybind11::str Target() const;
  pybind11::list Steps() const;
  pybind11::list Warnings() const;
  pybind11::str Text() const;
  pybind11::object ConfigDir() const;
  pybind11::str ToProj() const;

  pybind11::array Transform(pybind11::handle points, const std::string& angles, bool inplace,
                            bool xy, pybind11::handle out) const;
  pybind11::tuple TransformColumns(pybind11::handle x, pybind11::handle y, pybind11::handle z,
                                   const std::string& angles, bool inplace, bool xy,
                                   pybind11::handle out) const;

  // What pickling carries, and the transformer it makes again.
  pybind11::tuple State() const;
  static Transformer FromState(pybind11::tuple state);

 private:
  explicit Transformer(std::shared_ptr<const ruvize::Transformation> t) : t_(std::move(t)) {}
  static Transformer FromCompiled(ruvize::Compiled compiled);

  std::shared_ptr<const ruvize::Transformation> t_;
};

}  // namespace ruvize_python
