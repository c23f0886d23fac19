#include "engine/chain.h"

#include <cstring>

#include "engine/vector_lanes.h"
#include "kinds/step_units.h"
#include "platform/heap.h"

namespace {

// One block through one step: STACK and RETURN on the whole block, a kind
// with lane formulas in the path's groups, any other point by point. count
// real points; padded is the count the groups run, with copies of the last
// point after the real ones.
void RunStepOnBlock(const Step* step, CoordinateBlock* block, int count, int padded,
                    LaneWidth lanes, const StackScratch& scratch) {
  const int unit = UnitIndexOf(step->type, StepUnits{});
  VisitUnitAt(unit, [&]<class Unit>() {
    if constexpr (Unit::Block) {
      Unit::RunBlock(step, block, padded, scratch);
    } else {
      if (Unit::Lanes && RunStepLanes(unit, step, block, padded, lanes)) return;
      for (int i = 0; i < count; ++i) {
        double p[3] = {block->coordinate[0][i], block->coordinate[1][i], block->coordinate[2][i]};
        Unit::Run(step, p);
        for (int c = 0; c < 3; ++c) block->coordinate[c][i] = p[c];
      }
    }
  });
}

// As many points as the scratch holds for every slot, in whole lane groups;
// eight lanes narrow to four where a block would hold fewer than eight.
int BlockPointsFor(const Step* chain, LaneWidth* lanes) {
  int32_t slots = 0;
  for (const Step* step = chain; step != nullptr; step = step->next) {
    slots += step->type == StepStack ? 1 : 0;
  }
  if (slots == 0) return BlockPoints;
  const int fit = StackScratchDoubles / (3 * slots);  // four or more (StackSlotsMax)
  if (fit < GroupPoints(*lanes)) *lanes = LaneWidth::Four;
  const int width = GroupPoints(*lanes);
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
  const int width = GroupPoints(lanes);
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
    for (const Step* step = chain; step != nullptr; step = step->next) {
      RunStepOnBlock(step, &block, n, padded, lanes, scratch);
    }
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
