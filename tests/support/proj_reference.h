// Points that PROJ projected (tests/cases/proj_reference.sh) and the
// projection statements they belong to.
#pragma once
#include <cmath>
#include <span>

#include "support/projection_statement.h"

struct ReferencePoint {
  double lat, lon;  // degrees
  double x, y;      // northing, easting
};

#include "cases/proj_reference.inc"

struct ReferenceCase {
  const char* name;
  const char* operands;
  std::span<const ReferencePoint> points;
  double a = Grs80A;
  double f = Grs80F;
};

// The ground distance of a latitude and longitude difference at lat.
inline double GroundError(double a, double lat, double dLat, double dLon) {
  return a * std::hypot(dLat, dLon * std::cos(lat));
}
