#include "engine/vector_lanes.h"

namespace {

bool overridden = false;
LaneWidth overrideWidth = LaneWidth::One;

}  // namespace

// Kept out of the vector units, which are built for AVX2 and AVX-512: this
// runs anywhere. The builtins see whether the system saves the wider
// registers too.
LaneWidth ProcessorLaneWidth() {
  if (__builtin_cpu_supports("avx512f")) return LaneWidth::Eight;
  if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma")) return LaneWidth::Four;
  return LaneWidth::One;
}

LaneWidth ChooseLaneWidth(LaneWidth configured) {
  const LaneWidth wanted = overridden ? overrideWidth : configured;
  const LaneWidth processor = ProcessorLaneWidth();
  return static_cast<int>(wanted) < static_cast<int>(processor) ? wanted : processor;
}

void OverrideLaneWidth(LaneWidth widest) {
  overridden = true;
  overrideWidth = widest;
}

int GroupPoints(LaneWidth width) { return width == LaneWidth::One ? 2 : static_cast<int>(width); }

bool RunStepLanes(int unit, const Step* step, CoordinateBlock* block, int count,
                  LaneWidth width) {
  switch (width) {
    case LaneWidth::One: return RunStepPairs(unit, step, block, count);
    case LaneWidth::Four: return RunStepFourLanes(unit, step, block, count);
    case LaneWidth::Eight: return RunStepEightLanes(unit, step, block, count);
  }
  return false;
}
