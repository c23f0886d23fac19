#include "engine/vector_lanes.h"

namespace {

int overrideChoice = -1;

// Kept out of the vector unit, which is built for AVX2: this runs anywhere.
bool ProcessorRunsLanes() {
#if defined(RUVIZE32_VECTOR_LANES) && defined(__x86_64__)
  return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
#else
  return false;
#endif
}

}  // namespace

bool ChooseVectorLanes(bool configured) {
  const bool wanted = overrideChoice < 0 ? configured : overrideChoice == 1;
  return wanted && ProcessorRunsLanes();
}

void OverrideVectorLanes(int choice) { overrideChoice = choice; }

#ifndef RUVIZE32_VECTOR_LANES
bool RunStepLanes(int, const Step*, CoordinateBlock*, int) { return false; }
#endif
