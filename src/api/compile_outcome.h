// What every way of making a transformation ends in: the transformation over
// its compiled core, or the error.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "api/transformation_ops.h"
#include "ruvize.hpp"

struct CoreDeleter {
  void operator()(Transformation* t) const { TransformationOpsTable.Destroy(&t); }
};
using CorePtr = std::unique_ptr<Transformation, CoreDeleter>;

// A new core, or null when memory is exhausted.
inline CorePtr NewCore() { return CorePtr(CreateTransformation()); }

// The code with its text and explanation, and the failing statement.
ruvize::CompiledOwned Failure(int32_t code, const char* context = "", int64_t line = 0);

// The transformation over core, whose chain is complete, with what the
// compile noted of its text.
ruvize::CompiledOwned Succeeded(CorePtr core, std::string text,
                                const ruvize::Configuration& configuration,
                                std::vector<ruvize::Warning> warnings = {});
