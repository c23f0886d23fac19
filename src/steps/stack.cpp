#include "steps/stack.h"

#include <cstring>

#include "ruvize_error_codes.h"
#include "reading/fields.h"
#include "steps/append_step.h"

int ReadComponents(const char* statement, int* cursor, int32_t* components, int32_t* error) {
  if (AtStatementEnd(statement, *cursor)) {
    *error = ErrBadEnd;
    return 0;
  }
  while (!AtStatementEnd(statement, *cursor)) {
    int32_t token;
    if (!NextKeyword(statement, cursor, &token, error)) return 0;
    switch (token) {
      case TokX: *components |= CoordFirst; break;
      case TokY: *components |= CoordSecond; break;
      case TokZ: *components |= CoordThird; break;
      default: *error = ErrBadKeyword; return 0;
    }
  }
  return 1;
}

int StackUnit::Compile(StepStatement& s) {
  return CompileStack(s.statement, s.cursor, s.chain, s.link, s.error);
}

StackStep* AppendStack(const Step* chain, Step** link, int32_t* error) {
  int32_t slot = 0;
  for (const Step* s = chain; s != nullptr; s = s->next) slot += s->type == StepStack ? 1 : 0;
  // Beyond this the call's scratch could not hold a lane group for each.
  if (slot >= StackSlotsMax) {
    *error = ErrNoMemory;
    return nullptr;
  }
  auto* step = AppendStep<StackStep>(link, StepStack, error);
  if (step != nullptr) step->slot = slot;
  return step;
}

const StackStep* LatestStack(const Step* chain, const char* name) {
  const StackStep* found = nullptr;
  for (const Step* s = chain; s != nullptr; s = s->next) {
    if (s->type != StepStack) continue;
    auto* stack = static_cast<const StackStep*>(s);
    if (std::strcmp(stack->name, name) == 0) found = stack;
  }
  return found;
}

int CompileStack(const char* statement, int* cursor, const Step* chain, Step** link,
                 int32_t* error) {
  StackStep* step = AppendStack(chain, link, error);
  if (step == nullptr) return 0;
  if (!NextWord(statement, cursor, step->name, StackNameMax, error)) return 0;
  return ReadComponents(statement, cursor, &step->components, error);
}

bool ReadLater(const Step* after, const Step* stack) {
  for (const Step* s = after->next; s != nullptr; s = s->next) {
    if (s->type == StepReturn && static_cast<const ReturnStep*>(s)->stack == stack) return true;
  }
  return false;
}

// Restores what the reversal of its last RETURN saved, the latest STACK of
// its name so far; a STACK no RETURN reads changes nothing.
int StackUnit::Invert(const Step* step, StepInversion& inversion) {
  if (!ReadLater(step, step)) return 1;
  const auto* s = static_cast<const StackStep*>(step);
  auto* restore = AppendStep<ReturnStep>(inversion.link, StepReturn, inversion.error);
  if (restore == nullptr) return 0;
  restore->components = s->components;
  restore->stack = LatestStack(inversion.reversed, s->name);
  return 1;
}

void StackUnit::Describe(const Step* step, ruvize::StepDescription* d) {
  const auto* s = static_cast<const StackStep*>(step);
  d->method = "save coordinates";
  d->components = s->components;
  d->label = s->name;
}

// Every point of the block, padding included, is saved.
void StackUnit::RunBlock(const Step* step, CoordinateBlock* block, int padded,
                         const StackScratch& scratch) {
  const auto* s = static_cast<const StackStep*>(step);
  for (int c = 0; c < 3; ++c) {
    if (!(s->components & CoordinateFlags[c])) continue;
    std::memcpy(scratch.Row(s->slot, c), block->coordinate[c], sizeof(double) * padded);
  }
}
