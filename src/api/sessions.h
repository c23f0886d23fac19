// The process-wide table of twenty session slots.
#pragma once

#include "api/transformation.h"

constexpr int SessionCount = 20;

// The transformation of a slot that is not Free, or null: no such slot, a Free
// slot, or one whose transformation was never created.
Transformation* SessionTransformation(int session);
