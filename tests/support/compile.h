// Compiling description text in a test, without sessions or configuration.
#pragma once
#include <memory>
#include <string>

#include "api/transformation_ops.h"
#include "ruvize.hpp"

struct TransformationDeleter {
  void operator()(Transformation* t) const { t->ops->Destroy(&t); }
};
using TransformationPtr = std::unique_ptr<Transformation, TransformationDeleter>;

// Compiles text as a description file; ellipsoidFile is the path handed to
// Load. Null only when no transformation could be allocated.
TransformationPtr CompileText(const std::string& text, const std::string& ellipsoidFile = "");

// The same through the C++ API, with the library's own configuration; null
// when the compile fails.
std::shared_ptr<const ruvize::Transformation> CompileThroughApi(const std::string& text);
