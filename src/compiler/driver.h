// Compiling a description file into the transformation's chain.
#pragma once
#include "api/transformation.h"

// The body of Load: the outcome is left in errorCode and errorContext.
void CompileDescription(Transformation* t, const char* descriptionPath,
                        const char* ellipsoidPath);
