// The angular units a description's geographic end declares, as the
// factors PROJ gives for them: EPSG writes them to 15 or 16 digits.
#pragma once
#include <cmath>
#include <numbers>

inline constexpr double DegreeInRadians = std::numbers::pi / 180.0;
inline constexpr double GradInRadians = std::numbers::pi / 200.0;

inline bool IsUnit(double radiansPerUnit, double unit) {
  return std::fabs(radiansPerUnit / unit - 1.0) < 1e-12;
}
