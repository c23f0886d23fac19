// Compiling the rest of one PROJ statement straight through the frame, as the
// driver would, on GRS 80 unless told otherwise.
#pragma once
#include <cstdint>
#include <string>

#include "steps/step.h"

constexpr double Grs80A = 6378137.0;
constexpr double Grs80F = 1 / 298.257222101;

struct CompiledProjection {
  CompiledProjection(const std::string& rest, int32_t runningType, double a = Grs80A,
                     double f = Grs80F);
  ~CompiledProjection();
  CompiledProjection(const CompiledProjection&) = delete;
  CompiledProjection& operator=(const CompiledProjection&) = delete;

  // Runs one point through the steps.
  void Run(double* point) const;

  std::string text;
  int ok = 0;
  int32_t error = 0;
  int32_t runningType;
  int cursor = 0;
  Step* chain = nullptr;
  Step* second = nullptr;
};
