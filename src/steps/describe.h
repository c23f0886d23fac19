// What every kind's Describe shares: operands in the units the published
// definitions use.
#pragma once
#include <numbers>

#include "ruvize.hpp"

inline constexpr double DegreesPerRadian = 180 / std::numbers::pi;

inline void AddOperand(ruvize::StepDescription* d, const char* name, double value,
                       const char* unit = "") {
  d->operands.push_back({name, value, unit});
}
inline void AddDegrees(ruvize::StepDescription* d, const char* name, double radians) {
  AddOperand(d, name, radians * DegreesPerRadian, "deg");
}
inline void AddMetres(ruvize::StepDescription* d, const char* name, double metres) {
  AddOperand(d, name, metres, "m");
}
// a and 1/f; 1/f is 0 for a sphere.
inline void AddEllipsoid(ruvize::StepDescription* d, double a, double f) {
  AddMetres(d, "a", a);
  AddOperand(d, "inverse_flattening", f == 0.0 ? 0.0 : 1 / f);
}
