// What the kind table tells of a compiled step.
#pragma once
#include <cstdint>
#include <vector>

#include "ruvize.hpp"
#include "steps/step.h"

// The row of a step type, or null for a type no compile makes.
const StepKind* FindStepKind(int32_t type);

// Whether the step computes the inverse of its method.
bool IsInverseStep(const Step* step);

// The step as its unit describes it, without what only the chain knows (which
// STACK a RETURN restores).
ruvize::StepDescription DescribeStep(const Step* step);

// Each step of the chain as its unit describes it.
std::vector<ruvize::StepDescription> DescribeChain(const Step* chain);
