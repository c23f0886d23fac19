// The chain that undoes a compiled one, made by the kinds' invert operations.
#pragma once
#include <cstdint>

#include "steps/step.h"

// Writes into *reversed the steps that undo chain, its last step undone
// first. Returns 0, or the code of the failure with *failedPlace on the step
// that could not be undone (0 first; -1 when none is to blame). What was made
// stays in *reversed for the caller to release.
int32_t ReverseChain(const Step* chain, Step** reversed, int32_t* failedPlace);
