// The table of step kinds: each step type with the keyword of the statement
// that makes it, its direction and its unit's Describe.
#pragma once
#include <cstdint>
#include <vector>

#include "steps/step.h"
#include "ruvize.hpp"

struct StepKind {
  int32_t type;
  const char* keyword;
  // An inverse kind; the kinds that take INVERS keep it in their record.
  bool inverse;
  void (*describe)(const Step* step, ruvize::StepDescription* description);
};

// The row of a step type, or null for a type no compile makes.
const StepKind* FindStepKind(int32_t type);

// Whether the step computes the inverse of its method.
bool IsInverseStep(const Step* step);

// Each step of the chain as its unit describes it.
std::vector<ruvize::StepDescription> DescribeChain(const Step* chain);
