#include "engine/chain.h"

#include <cstring>

#include "engine/formula_steps.h"
#include "steps/plane_formulas.h"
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

constexpr int32_t CoordinateFlags[3] = {CoordFirst, CoordSecond, CoordThird};

// The call's scratch: each STACK slot holds the coordinates of one block.
struct StackScratch {
  double* values;
  int blockPoints;
  double* Row(int32_t slot, int c) const {
    return values + (3 * static_cast<std::size_t>(slot) + c) * blockPoints;
  }
};

// Every point of the block, padding included, is saved.
void StackBlock(const StackStep* step, const CoordinateBlock& block, int padded,
                const StackScratch& scratch) {
  for (int c = 0; c < 3; ++c) {
    if (!(step->components & CoordinateFlags[c])) continue;
    std::memcpy(scratch.Row(step->slot, c), block.coordinate[c], sizeof(double) * padded);
  }
}

void ReturnBlock(const ReturnStep* step, CoordinateBlock* block, int padded,
                 const StackScratch& scratch) {
  if (step->stack == nullptr) return;  // left by a failed compile
  for (int c = 0; c < 3; ++c) {
    if (!(step->components & CoordinateFlags[c])) continue;
    std::memcpy(block->coordinate[c], scratch.Row(step->stack->slot, c), sizeof(double) * padded);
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
void RunBlock(const Step* chain, CoordinateBlock* block, int count, int padded, LaneWidth lanes,
              const StackScratch& scratch) {
  for (const Step* step = chain; step != nullptr; step = step->next) {
    if (step->type == StepStack) {
      StackBlock(static_cast<const StackStep*>(step), *block, padded, scratch);
    } else if (step->type == StepReturn) {
      ReturnBlock(static_cast<const ReturnStep*>(step), block, padded, scratch);
    } else if (lanes == LaneWidth::One || !RunStepLanes(step, block, padded, lanes)) {
      RunStepOnePointAtATime(step, block, count);
    }
  }
}

}  // namespace

void RunStep(const Step* step, double* p) {
  if (RunFormulaStep(step, p)) return;
  switch (step->type) {
    case StepAffine:
      ApplyAffine(p, static_cast<const AffineStep*>(step)->params);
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

namespace {

// As many points as the scratch holds for every slot, in whole lane groups;
// eight lanes narrow to four where a block would hold fewer than eight.
int BlockPointsFor(const Step* chain, LaneWidth* lanes) {
  int32_t slots = 0;
  for (const Step* step = chain; step != nullptr; step = step->next) {
    slots += step->type == StepStack ? 1 : 0;
  }
  if (slots == 0) return BlockPoints;
  const int fit = StackScratchDoubles / (3 * slots);  // four or more (StackSlotsMax)
  if (fit < static_cast<int>(*lanes)) *lanes = LaneWidth::Four;
  const int width = static_cast<int>(*lanes);
  const int whole = fit / width * width;
  return whole < BlockPoints ? whole : BlockPoints;
}

}  // namespace

void RunChain(const Step* chain, int64_t count, const double* in, double* out, LaneWidth lanes) {
  if (count <= 0) return;
  if (out != in) std::memmove(out, in, sizeof(double) * 3 * static_cast<std::size_t>(count));
  if (chain == nullptr) return;
  double saved[StackScratchDoubles];
  const StackScratch scratch{saved, BlockPointsFor(chain, &lanes)};
  const int width = static_cast<int>(lanes);
  CoordinateBlock block;
  for (int64_t start = 0; start < count; start += scratch.blockPoints) {
    const int n = count - start < scratch.blockPoints ? static_cast<int>(count - start)
                                                      : scratch.blockPoints;
    const int padded = (n + width - 1) / width * width;
    double* points = out + 3 * static_cast<std::size_t>(start);
    for (int i = 0; i < padded; ++i) {
      const double* p = points + 3 * (i < n ? i : n - 1);
      for (int c = 0; c < 3; ++c) block.coordinate[c][i] = p[c];
    }
    RunBlock(chain, &block, n, padded, lanes, scratch);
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
