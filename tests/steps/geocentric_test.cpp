/*
 * Checks the conversions between geocentric and geographic coordinates on the GRS 80 ellipsoid at
 * two limits, the polar axis and an infinite height.
 */
#include "steps/geocentric.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double Grs80A = 6378137.0;
// With flattening f = 1 / 298.257222101 this is e² = f(2 - f).
constexpr double Grs80E2 = (2 - 1 / 298.257222101) / 298.257222101;

TEST(Geocentric, PolarAxisGetsLongitudeZero) {
  // The semi-minor axis, so the expected height is the distance beyond the pole.
  const double polarRadius = Grs80A * std::sqrt(1 - Grs80E2);
  for (double z : {6400000.0, -6400000.0}) {
    double p[3] = {0, 0, z};
    GeocentricToGeographic(p, Grs80A, Grs80E2);
    EXPECT_NEAR(p[0], std::copysign(M_PI / 2, z), 1e-15);
    EXPECT_EQ(p[1], 0.0);
    EXPECT_NEAR(p[2], std::fabs(z) - polarRadius, 1e-8);
  }
}

TEST(Geocentric, InfiniteHeightPutsThePointOnTheEllipsoid) {
  double onEllipsoid[3] = {1.0, 0.3, 0};
  double infinite[3] = {1.0, 0.3, HUGE_VAL};
  GeographicToGeocentric(onEllipsoid, Grs80A, Grs80E2);
  GeographicToGeocentric(infinite, Grs80A, Grs80E2);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(infinite[i], onEllipsoid[i]);
}

}  // namespace
