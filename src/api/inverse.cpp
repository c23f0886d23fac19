// Inverse: the reversed chain between the swapped ends of a transformation.
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "api/compile_outcome.h"
#include "api/transformation_parts.h"
#include "compiler/reversed_chain.h"
#include "ruvize.hpp"
#include "ruvize_error_codes.h"

namespace {

// What the source block said now belongs to the target and the other way.
void SwapEnds(Transformation* t) {
  std::swap(t->systemName[BlockSource], t->systemName[BlockTarget]);
  std::swap(t->systemType[BlockSource], t->systemType[BlockTarget]);
  std::swap(t->systemUnit[BlockSource], t->systemUnit[BlockTarget]);
  std::swap(t->heightType[BlockSource], t->heightType[BlockTarget]);
  std::swap(t->heightUnit[BlockSource], t->heightUnit[BlockTarget]);
}

ruvize::CompiledOwned StepFailure(int32_t code, int32_t place,
                                  const std::vector<ruvize::StepDescription>& steps) {
  ruvize::CompiledOwned failure = Failure(code);
  if (place < 0 || static_cast<std::size_t>(place) >= steps.size()) return failure;
  char step[64];
  std::snprintf(step, sizeof step, "step %d of %d, ", place + 1, static_cast<int>(steps.size()));
  const std::string named =
      step + std::string(ruvize::NameOf(steps[static_cast<std::size_t>(place)].keyword));
  failure.error.explanation = code == ErrNoInverse ? named + ", has no inverse"
                                                   : named + ": " + failure.error.explanation;
  return failure;
}

}  // namespace

namespace ruvize {

CompiledOwned InverseOwned(const Transformation& transformation) {
  const ::Transformation& forward = *transformation.parts().core;
  CorePtr core = NewCore();
  if (core == nullptr) return Failure(ErrNoMemory);
  *core = forward;
  core->chain = nullptr;
  SwapEnds(core.get());
  int32_t place;
  if (int32_t code = ReverseChain(forward.chain, &core->chain, &place); code != ErrNone) {
    return StepFailure(code, place, transformation.Steps());
  }
  return Succeeded(std::move(core), transformation.Text(), transformation.UsedConfiguration());
}

}  // namespace ruvize
