#include "engine/vector_lanes.h"

namespace {

bool overridden = false;
LaneWidth overrideWidth = LaneWidth::One;

}  // namespace

// Kept out of the vector units, which are built for AVX2 and AVX-512: this
// runs anywhere.
LaneWidth ProcessorLaneWidth() {
#if defined(RUVIZE32_VECTOR_LANES) && defined(__x86_64__)
  if (__builtin_cpu_supports("avx512f")) return LaneWidth::Eight;
  if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma")) return LaneWidth::Four;
#endif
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

#ifdef RUVIZE32_VECTOR_LANES
bool RunStepLanes(int unit, const Step* step, CoordinateBlock* block, int count,
                  LaneWidth width) {
  return width == LaneWidth::Eight ? RunStepEightLanes(unit, step, block, count)
                                   : RunStepFourLanes(unit, step, block, count);
}
#else
bool RunStepLanes(int, const Step*, CoordinateBlock*, int, LaneWidth) { return false; }
#endif
