#include "engine/chain.h"

#include <cstring>

#include "platform/heap.h"
#include "projections/gauss.h"

namespace {

// STACK holds the running point's values in its own step: a chain is run by
// one computation at a time.
void RunStack(const StackStep* step, const double* p) {
  auto* stack = const_cast<StackStep*>(step);
  if (step->components & CoordFirst) stack->savedX = p[0];
  if (step->components & CoordSecond) stack->savedY = p[1];
  if (step->components & CoordThird) stack->savedZ = p[2];
}

void RunGaussForward(const GaussStep* step, double* p) {
  p[1] -= step->centralMeridian;
  GaussForward(p, step->params);
  p[0] += step->falseNorthing;
  p[1] += step->falseEasting;
}

void RunGaussInverse(const GaussStep* step, double* p) {
  p[0] -= step->falseNorthing;
  p[1] -= step->falseEasting;
  GaussInverse(p, step->params);
  p[1] += step->centralMeridian;
}

void RunReturn(const ReturnStep* step, double* p) {
  const StackStep* stack = step->stack;
  if (stack == nullptr) return;  // left by a failed compile
  if (step->components & CoordFirst) p[0] = stack->savedX;
  if (step->components & CoordSecond) p[1] = stack->savedY;
  if (step->components & CoordThird) p[2] = stack->savedZ;
}

}  // namespace

void RunStep(const Step* step, double* p) {
  switch (step->type) {
    case StepStack:
      RunStack(static_cast<const StackStep*>(step), p);
      break;
    case StepReturn:
      RunReturn(static_cast<const ReturnStep*>(step), p);
      break;
    case StepXysub: {
      auto* s = static_cast<const XysubStep*>(step);
      p[0] += s->dx;
      p[1] += s->dy;
      break;
    }
    case StepGaussForward:
      RunGaussForward(static_cast<const GaussStep*>(step), p);
      break;
    case StepGaussInverse:
      RunGaussInverse(static_cast<const GaussStep*>(step), p);
      break;
    default:
      break;
  }
}

void RunChain(const Step* chain, int32_t count, double* in, double* out) {
  if (count <= 0) return;
  if (out != in) std::memmove(out, in, sizeof(double) * 3 * static_cast<std::size_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    double* p = out + 3 * static_cast<std::size_t>(i);
    for (const Step* step = chain; step != nullptr; step = step->next) RunStep(step, p);
  }
}

void ReleaseChain(Step* chain) {
  while (chain != nullptr) {
    Step* next = chain->next;
    HeapRelease(chain);
    chain = next;
  }
}
