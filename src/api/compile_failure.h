// What the code of a failed compile leaves unsaid where it stands for more
// than one cause: which it was, told from the failing statement or from the
// file that could not be read.
#pragma once
#include <string>

#include "compiler/transformation_record.h"

// The explanation of core's failure where it is not the code's usual one,
// else empty. descriptionPath and ellipsoidPath are the files the compile
// read; either may be null.
std::string CompileFailureExplanation(const Transformation& core, const char* descriptionPath,
                                      const char* ellipsoidPath);
