#include "engine/chain.h"

#include <cstring>

#include "engine/formula_steps.h"
#include "engine/plane_formulas.h"
#include "engine/vector_lanes.h"
#include "platform/heap.h"

namespace {

// The polynomials work on coordinates centred and scaled at compile time; the
// result is not scaled back.
void CentreAndScale(const PolynomialStep* step, double* p) {
  p[0] = (p[0] - step->centreX) * step->invScale;
  p[1] = (p[1] - step->centreY) * step->invScale;
}

void RunComplexPolynomial(const PolynomialStep* step, double* p) {
  CentreAndScale(step, p);
  EvalComplexPolynomial(p, step->degree, PolynomialCoefficients(step));
}

void RunPolynomialPair(const PolynomialStep* step, double* p) {
  CentreAndScale(step, p);
  EvalPolynomialPair(p, step->degree, PolynomialCoefficients(step));
}

// A chain is run by one computation at a time, so STACK keeps its values in
// its own step.
void RunStack(const StackStep* step, const double* p) {
  auto* stack = const_cast<StackStep*>(step);
  if (step->components & CoordFirst) stack->savedX = p[0];
  if (step->components & CoordSecond) stack->savedY = p[1];
  if (step->components & CoordThird) stack->savedZ = p[2];
}

void RunReturn(const ReturnStep* step, double* p) {
  const StackStep* stack = step->stack;
  if (stack == nullptr) return;  // left by a failed compile
  if (step->components & CoordFirst) p[0] = stack->savedX;
  if (step->components & CoordSecond) p[1] = stack->savedY;
  if (step->components & CoordThird) p[2] = stack->savedZ;
}

constexpr int32_t CoordinateFlags[3] = {CoordFirst, CoordSecond, CoordThird};

// Every point of the block (padding included) is saved, and the step's own
// values become the block's last real point, as a point-by-point run leaves
// them.
void StackBlock(const StackStep* step, const CoordinateBlock& block, int count, int padded) {
  auto* stack = const_cast<StackStep*>(step);
  CoordinateBlock* saved = SavedBlock(stack);
  for (int c = 0; c < 3; ++c) {
    if (!(step->components & CoordinateFlags[c])) continue;
    std::memcpy(saved->coordinate[c], block.coordinate[c], sizeof(double) * padded);
  }
  const double last[3] = {block.coordinate[0][count - 1], block.coordinate[1][count - 1],
                          block.coordinate[2][count - 1]};
  RunStack(step, last);
}

void ReturnBlock(const ReturnStep* step, CoordinateBlock* block, int padded) {
  if (step->stack == nullptr) return;
  const CoordinateBlock* saved = SavedBlock(step->stack);
  for (int c = 0; c < 3; ++c) {
    if (!(step->components & CoordinateFlags[c])) continue;
    std::memcpy(block->coordinate[c], saved->coordinate[c], sizeof(double) * padded);
  }
}

void RunStepOnePointAtATime(const Step* step, CoordinateBlock* block, int count) {
  for (int i = 0; i < count; ++i) {
    double p[3] = {block->coordinate[0][i], block->coordinate[1][i], block->coordinate[2][i]};
    RunStep(step, p);
    for (int c = 0; c < 3; ++c) block->coordinate[c][i] = p[c];
  }
}

// count real points; padded is the count the vector path runs, with copies
// of the last point after the real ones.
void RunBlock(const Step* chain, CoordinateBlock* block, int count, int padded,
              bool vectorLanes) {
  for (const Step* step = chain; step != nullptr; step = step->next) {
    if (step->type == StepStack) {
      StackBlock(static_cast<const StackStep*>(step), *block, count, padded);
    } else if (step->type == StepReturn) {
      ReturnBlock(static_cast<const ReturnStep*>(step), block, padded);
    } else if (!vectorLanes || !RunStepLanes(step, block, padded)) {
      RunStepOnePointAtATime(step, block, count);
    }
  }
}

}  // namespace

void RunStep(const Step* step, double* p) {
  if (RunFormulaStep(step, p)) return;
  switch (step->type) {
    case StepAffine:
      ApplyAffine(p, *static_cast<const AffineStep*>(step));
      break;
    case StepComplexPolynomial:
      RunComplexPolynomial(static_cast<const PolynomialStep*>(step), p);
      break;
    case StepPolynomial:
    case StepPairedPolynomial:
      RunPolynomialPair(static_cast<const PolynomialStep*>(step), p);
      break;
    case StepHeightFormula: {
      auto* s = static_cast<const HeightFormulaStep*>(step);
      p[2] = s->factor * p[2] + s->addend;
      break;
    }
    case StepSetHeight:
      p[2] = static_cast<const SetHeightStep*>(step)->height;
      break;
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
    default:
      break;
  }
}

void RunChain(const Step* chain, int32_t count, double* in, double* out, bool vectorLanes) {
  if (count <= 0) return;
  if (out != in) std::memmove(out, in, sizeof(double) * 3 * static_cast<std::size_t>(count));
  if (chain == nullptr) return;
  CoordinateBlock block;
  for (int32_t start = 0; start < count; start += BlockPoints) {
    const int n = count - start < BlockPoints ? static_cast<int>(count - start) : BlockPoints;
    const int padded = vectorLanes ? (n + VectorLaneWidth - 1) / VectorLaneWidth * VectorLaneWidth
                                   : n;
    double* points = out + 3 * static_cast<std::size_t>(start);
    for (int i = 0; i < padded; ++i) {
      const double* p = points + 3 * (i < n ? i : n - 1);
      for (int c = 0; c < 3; ++c) block.coordinate[c][i] = p[c];
    }
    RunBlock(chain, &block, n, padded, vectorLanes);
    for (int i = 0; i < n; ++i) {
      for (int c = 0; c < 3; ++c) points[3 * i + c] = block.coordinate[c][i];
    }
  }
}

void ReleaseChain(Step* chain) {
  while (chain != nullptr) {
    Step* next = chain->next;
    HeapRelease(chain);
    chain = next;
  }
}
