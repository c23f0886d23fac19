// Turn constants shared by the projections and the executor's longitude wrap.
#pragma once

#include "steps/lanes.h"

// The doubles nearest to π/2, π and 2π.
constexpr double NearestHalfPi = 1.5707963267948966;
constexpr double HalfTurn = 3.141592653589793;
constexpr double FullTurn = 6.283185307179586;
// 90 times the degree factor of the angle units: two units in the last place
// above the double nearest to π/2. Used wherever a quarter turn is needed.
constexpr double QuarterTurn = 1.570796326794897;

// The forward projections' fold: −π becomes +π, +π stays.
template <class T>
T FoldLongitude(T lam) {
  return Select(lam > HalfTurn, lam - FullTurn, Select(lam <= -HalfTurn, lam + FullTurn, lam));
}

// The wrap after some inverse projections: ±π both stay.
template <class T>
T WrapLongitude(T lam) {
  return Select(lam < -HalfTurn, lam + FullTurn, Select(lam > HalfTurn, lam - FullTurn, lam));
}
