// What the kinds' invert operations see while the reversed chain is built:
// the steps are undone from the last to the first, each step (still linked to
// those after it) appending its inverse.
#pragma once
#include <cstdint>

#include "ruvize_error_codes.h"
#include "steps/step.h"

struct StepInversion {
  const Step* reversed;  // the reversed chain so far
  Step** link;           // where the inverse goes; a step may need none
  int32_t* error;
};

// What a kind without an inverse answers.
inline int RefuseInverse(StepInversion& inversion) {
  *inversion.error = ErrNoInverse;
  return 0;
}
