#include "compiler/reversed_chain.h"

#include "kinds/step_units.h"
#include "platform/heap.h"
#include "ruvize_error_codes.h"
#include "steps/step_inversion.h"

int32_t ReverseChain(const Step* chain, Step** reversed, int32_t* failedPlace) {
  *reversed = nullptr;
  *failedPlace = -1;
  std::size_t count = 0;
  for (const Step* step = chain; step != nullptr; step = step->next) ++count;
  if (count == 0) return ErrNone;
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
