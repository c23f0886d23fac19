// Running points through a compiled chain, and releasing it.
#pragma once
#include <cstdint>

#include "engine/step.h"

// Longitude wrap after the inverse Lambert, stereographic and equal-area steps.
constexpr double WrapPi = 3.141592653589793;
constexpr double WrapTwoPi = 6.283185307179586;

inline double WrapLongitude(double lam) {
  if (lam < -WrapPi) return lam + WrapTwoPi;
  if (lam > WrapPi) return lam - WrapTwoPi;
  return lam;
}

void RunStep(const Step* step, double* point);
// Every point passes the whole chain before the next one starts.
void RunChain(const Step* chain, int32_t count, double* in, double* out);
void ReleaseChain(Step* chain);
