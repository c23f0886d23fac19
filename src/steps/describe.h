// What every kind's Describe shares: operands by their typed names, in the
// units the published definitions use.
#pragma once
#include <numbers>

#include "ruvize.hpp"

using ruvize::OperandName;

inline constexpr double DegreesPerRadian = 180 / std::numbers::pi;

inline void AddOperand(ruvize::StepDescription* d, OperandName name, double value,
                       const char* unit = "") {
  d->operands.push_back({name, value, unit});
}
inline void AddDegrees(ruvize::StepDescription* d, OperandName name, double radians) {
  AddOperand(d, name, radians * DegreesPerRadian, "deg");
}
inline void AddMetres(ruvize::StepDescription* d, OperandName name, double metres) {
  AddOperand(d, name, metres, "m");
}
// a and 1/f; 1/f is 0 for a sphere.
inline void AddEllipsoid(ruvize::StepDescription* d, double a, double f) {
  AddMetres(d, OperandName::A, a);
  AddOperand(d, OperandName::InverseFlattening, f == 0.0 ? 0.0 : 1 / f);
}

// An azimuthal projection's aspect, by its origin.
inline ruvize::Aspect AzimuthalAspect(bool polar, double originLatitude) {
  if (polar) return ruvize::Aspect::Polar;
  return originLatitude == 0.0 ? ruvize::Aspect::Equatorial : ruvize::Aspect::Oblique;
}
