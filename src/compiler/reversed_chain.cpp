#include "compiler/reversed_chain.h"

#include "kinds/step_units.h"
#include "platform/heap.h"
#include "ruvize_error_codes.h"
#include "steps/step_inversion.h"

namespace {

// The place of the first RETURN that restores a latitude, longitude, x or y
// which a step after its STACK read to compute a coordinate the RETURN keeps:
// the way back would start from a value the chain has lost. -1 for none. A
// height carried past a datum shift is kept: how the shift moves it changes
// the way back's latitude and longitude far less than the shift is known.
int32_t LostByReturn(const Step* chain) {
  int32_t place = 0;
  for (const Step* step = chain; step != nullptr; step = step->next, ++place) {
    if (step->type != StepReturn) continue;
    const auto* r = static_cast<const ReturnStep*>(step);
    const int32_t restored = r->components;
    if ((restored & PlaneCoordinateFlags) == 0 || r->stack == nullptr) continue;
    for (const Step* s = r->stack->next; s != step; s = s->next) {
      int32_t mixes = 0;
      VisitUnitOf(s->type, [&]<class Unit>() { mixes = Unit::Mixes; });
      if ((mixes & restored & PlaneCoordinateFlags) != 0 && (mixes & ~restored) != 0) {
        return place;
      }
    }
  }
  return -1;
}

}  // namespace

int32_t ReverseChain(const Step* chain, Step** reversed, int32_t* failedPlace) {
  *reversed = nullptr;
  *failedPlace = -1;
  std::size_t count = 0;
  for (const Step* step = chain; step != nullptr; step = step->next) ++count;
  if (count == 0) return ErrNone;
  if (const int32_t lost = LostByReturn(chain); lost >= 0) {
    *failedPlace = lost;
    return ErrNoInverse;
  }
  // The chain links forward only.
  auto** steps = static_cast<const Step**>(HeapAllocate(count * sizeof(const Step*)));
  if (steps == nullptr) return ErrNoMemory;
  std::size_t place = 0;
  for (const Step* step = chain; step != nullptr; step = step->next) steps[place++] = step;
  int32_t error = ErrNone;
  Step** tail = reversed;
  for (place = count; place-- > 0;) {
    const Step* step = steps[place];
    StepInversion inversion{*reversed, tail, &error};
    int inverted = 0;
    VisitUnitOf(step->type, [&]<class Unit>() { inverted = Unit::Invert(step, inversion); });
    if (!inverted) {
      *failedPlace = static_cast<int32_t>(place);
      if (error == ErrNone) error = ErrNoInverse;  // a type no unit has
      break;
    }
    if (*tail != nullptr) tail = &(*tail)->next;
  }
  HeapRelease(steps);
  return error;
}
