/*
 * Builds, reverses, describes and in part runs the small steps: geocentric conversion, shift, and
 * the saving and restoring of coordinates. A STACK takes a scratch slot by its place among the
 * chain's STACKs, and a RETURN points to the STACK whose slot it reads. In a reversed chain the
 * two swap roles: the last RETURN becomes the STACK, and the old STACK becomes the RETURN. That
 * works when steps are reversed from last to first, so the new STACK exists before it is looked
 * up.
 */
#include "steps/simple_steps.h"

#include <cstring>

#include "ruvize_error_codes.h"
#include "reading/fields.h"
#include "steps/append_step.h"
#include "steps/describe.h"

int CompileGeocentricStatement(int32_t code, double a, double f, int32_t* runningType,
                               Step** link, int32_t* error) {
  // An a of exactly -1 stands for no ellipsoid being set.
  if (a == -1.0) {
    *error = ErrNoEllipsoid;
    return 0;
  }
  auto* step = AppendStep<GeocentricStep>(link, code, error);
  if (step == nullptr) return 0;
  step->a = a;
  // The squared eccentricity from the flattening: f = 0.5 gives 0.75, and a sphere with f = 0
  // gives 0. Run reads e2, while Describe reports f, so both are kept.
  step->e2 = f * (2 - f);
  step->f = f;
  *runningType = code == TokGeocart ? TokCart : TokLatlong;
  return 1;
}

int AppendXysubStep(double dx, double dy, Step** link, int32_t* error) {
  auto* step = AppendStep<XysubStep>(link, StepXysub, error);
  if (step == nullptr) return 0;
  step->dx = dx;
  step->dy = dy;
  return 1;
}

// One or more of X, Y, Z up to the statement's end.
static int ReadComponents(const char* statement, int* cursor, int32_t* components,
                          int32_t* error) {
  if (AtStatementEnd(statement, *cursor)) {
    *error = ErrBadEnd;
    return 0;
  }
  // Flags are or-ed in, so order and repeats do not matter: Y X X equals X Y. The caller's
  // components must start at 0.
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

int ReturnUnit::Compile(StepStatement& s) {
  return CompileReturn(s.statement, s.cursor, s.chain, s.link, s.error);
}

int GeocentricUnit::Compile(StepStatement& s) {
  return CompileGeocentricStatement(s.keyword, s.a, s.f, s.runningType, s.link, s.error);
}

namespace {

// A STACK with the next slot of the chain's scratch.
StackStep* AppendStack(const Step* chain, Step** link, int32_t* error) {
  int32_t slot = 0;
  // Counts the STACKs already in the chain, so the third gets slot 2 and an empty chain gives slot
  // 0. This must come before the append, or the new step could count itself.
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

// The STACK a RETURN of that name restores: the chain's last of the name.
const StackStep* LatestStack(const Step* chain, const char* name) {
  const StackStep* found = nullptr;
  for (const Step* s = chain; s != nullptr; s = s->next) {
    if (s->type != StepStack) continue;
    auto* stack = static_cast<const StackStep*>(s);
    // The search goes on after a match, so a later STACK of the same name wins.
    if (std::strcmp(stack->name, name) == 0) found = stack;
  }
  return found;
}

}  // namespace

int CompileStack(const char* statement, int* cursor, const Step* chain, Step** link,
                 int32_t* error) {
  StackStep* step = AppendStack(chain, link, error);
  if (step == nullptr) return 0;
  if (!NextWord(statement, cursor, step->name, StackNameMax, error)) return 0;
  return ReadComponents(statement, cursor, &step->components, error);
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
  // Equality ensures that RunBlock reads back just the rows its STACK saved; a row outside that
  // set would hold unrelated scratch.
  if (step->components != found->components) {
    *error = ErrNotStacked;
    return 0;
  }
  // The step is bound by pointer, so a later STACK that reuses the name does not affect it.
  step->stack = found;
  return 1;
}

int GeocentricUnit::Invert(const Step* step, StepInversion& inversion) {
  // Both directions use the same ellipsoid values, so the copy differs in type alone.
  const int32_t type = step->type == StepGeoCart ? StepCartGeo : StepGeoCart;
  return AppendCopy(*static_cast<const GeocentricStep*>(step), type, inversion.link,
                    inversion.error) != nullptr;
}

int XysubUnit::Invert(const Step* step, StepInversion& inversion) {
  const auto* s = static_cast<const XysubStep*>(step);
  return AppendXysubStep(-s->dx, -s->dy, inversion.link, inversion.error);
}

namespace {

// Whether a RETURN after `after` reads stack.
bool ReadLater(const Step* after, const Step* stack) {
  for (const Step* s = after->next; s != nullptr; s = s->next) {
    // Compares the step itself and not its name, which keeps two STACKs of one name apart.
    if (s->type == StepReturn && static_cast<const ReturnStep*>(s)->stack == stack) return true;
  }
  return false;
}

}  // namespace

// The last RETURN of a STACK holds its values when the reversed chain begins
// there; a RETURN before it overwrote values that are lost.
int ReturnUnit::Invert(const Step* step, StepInversion& inversion) {
  const auto* s = static_cast<const ReturnStep*>(step);
  // Take STACK A, P, RETURN A, Q, RETURN A. Reversed, the last RETURN becomes a STACK, Q is
  // undone, the first RETURN adds nothing, P is undone, and the old STACK becomes a RETURN.
  // Returning 1 without a step is therefore success.
  if (ReadLater(step, s->stack)) return 1;
  // The slot is counted in the reversed chain, which numbers its own STACKs from 0.
  StackStep* save = AppendStack(inversion.reversed, inversion.link, inversion.error);
  if (save == nullptr) return 0;
  std::memcpy(save->name, s->stack->name, sizeof save->name);
  save->components = s->components;
  return 1;
}

// Restores what the reversal of its last RETURN saved, the latest STACK of
// its name so far; a STACK no RETURN reads changes nothing.
int StackUnit::Invert(const Step* step, StepInversion& inversion) {
  if (!ReadLater(step, step)) return 1;
  const auto* s = static_cast<const StackStep*>(step);
  auto* restore = AppendStep<ReturnStep>(inversion.link, StepReturn, inversion.error);
  if (restore == nullptr) return 0;
  restore->components = s->components;
  // The name is enough here: a RETURN binds to the latest STACK of its name, so the uses of two
  // STACKs that share one never interleave, in either direction.
  restore->stack = LatestStack(inversion.reversed, s->name);
  return 1;
}

void GeocentricUnit::Describe(const Step* step, ruvize::StepDescription* d) {
  const auto* s = static_cast<const GeocentricStep*>(step);
  d->method = "geographic to geocentric";
  AddEllipsoid(d, s->a, s->f);
}

void XysubUnit::Describe(const Step* step, ruvize::StepDescription* d) {
  const auto* s = static_cast<const XysubStep*>(step);
  d->method = "shift of x and y";
  AddMetres(d, "dx", s->dx);
  AddMetres(d, "dy", s->dy);
}

void StackUnit::Describe(const Step* step, ruvize::StepDescription* d) {
  const auto* s = static_cast<const StackStep*>(step);
  d->method = "save coordinates";
  d->components = s->components;
  d->label = s->name;
}

void ReturnUnit::Describe(const Step* step, ruvize::StepDescription* d) {
  const auto* s = static_cast<const ReturnStep*>(step);
  d->method = "restore coordinates";
  d->components = s->components;
  if (s->stack != nullptr) d->label = s->stack->name;
}

namespace {

// Indexed by coordinate number, so entry c must be the flag for block->coordinate[c] and scratch
// row c.
constexpr int32_t CoordinateFlags[3] = {CoordFirst, CoordSecond, CoordThird};

}  // namespace

// Every point of the block, padding included, is saved.
void StackUnit::RunBlock(const Step* step, CoordinateBlock* block, int padded,
                         const StackScratch& scratch) {
  const auto* s = static_cast<const StackStep*>(step);
  for (int c = 0; c < 3; ++c) {
    if (!(s->components & CoordinateFlags[c])) continue;
    // Rows are addressed by slot and coordinate, so STACKs with different slots do not overwrite
    // one another's values.
    std::memcpy(scratch.Row(s->slot, c), block->coordinate[c], sizeof(double) * padded);
  }
}

void ReturnUnit::RunBlock(const Step* step, CoordinateBlock* block, int padded,
                          const StackScratch& scratch) {
  const auto* s = static_cast<const ReturnStep*>(step);
  if (s->stack == nullptr) return;  // left by a failed compile
  for (int c = 0; c < 3; ++c) {
    if (!(s->components & CoordinateFlags[c])) continue;
    // Reads the slot of the STACK, as a RETURN has none of its own. The scratch is left as it was,
    // so several RETURNs can restore the same values.
    std::memcpy(block->coordinate[c], scratch.Row(s->stack->slot, c), sizeof(double) * padded);
  }
}
