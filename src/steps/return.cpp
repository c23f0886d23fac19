/*
 * Compiles, reverses, describes and runs the step that copies saved coordinates back into a block.
 * Compiling binds the step to a STACK found by name in the chain, and running reads the scratch
 * rows of that STACK's slot. Reversing turns the last such step of a STACK into a new STACK.
 */
#include "steps/return.h"

#include <cstring>

#include "ruvize_error_codes.h"
#include "reading/fields.h"
#include "steps/append_step.h"
#include "steps/stack.h"

int ReturnUnit::Compile(StepStatement& s) {
  return CompileReturn(s.statement, s.cursor, s.chain, s.link, s.error);
}

int CompileReturn(const char* statement, int* cursor, const Step* chain, Step** link,
                  int32_t* error) {
  auto* step = AppendStep<ReturnStep>(link, StepReturn, error);
  if (step == nullptr) return 0;
  char name[StackNameMax + 1];
  if (!NextWord(statement, cursor, name, StackNameMax, error)) return 0;
  const StackStep* found = LatestStack(chain, name);
  if (found == nullptr) {
    *error = ErrNoStackName;
    return 0;
  }
  if (!ReadComponents(statement, cursor, &step->components, error)) return 0;
  // The sets must match exactly: after a STACK of X and Y, a RETURN of X alone is refused.
  if (step->components != found->components) {
    *error = ErrNotStacked;
    return 0;
  }
  // Set last, so that RunBlock can recognise a step whose compilation failed by its null stack.
  step->stack = found;
  return 1;
}

// The last RETURN of a STACK holds its values when the reversed chain begins
// there; a RETURN before it overwrote values that are lost.
int ReturnUnit::Invert(const Step* step, StepInversion& inversion) {
  const auto* s = static_cast<const ReturnStep*>(step);
  if (ReadLater(step, s->stack)) return 1;
  StackStep* save = AppendStack(inversion.reversed, inversion.link, inversion.error);
  if (save == nullptr) return 0;
  // The name is kept because the reversal of the original STACK looks this one up by it.
  std::memcpy(save->name, s->stack->name, sizeof save->name);
  save->components = s->components;
  return 1;
}

void ReturnUnit::Describe(const Step* step, ruvize::StepDescription* d) {
  const auto* s = static_cast<const ReturnStep*>(step);
  d->method = "restore coordinates";
  d->components = s->components;
  if (s->stack != nullptr) d->label = s->stack->name;
}

void ReturnUnit::RunBlock(const Step* step, CoordinateBlock* block, int padded,
                          const StackScratch& scratch) {
  const auto* s = static_cast<const ReturnStep*>(step);
  if (s->stack == nullptr) return;  // left by a failed compile
  for (int c = 0; c < 3; ++c) {
    if (!(s->components & CoordinateFlags[c])) continue;
    std::memcpy(block->coordinate[c], scratch.Row(s->stack->slot, c), sizeof(double) * padded);
  }
}
