#include "steps/geocentric.h"

#include <gtest/gtest.h>

#include <cmath>
#include "support/number_table.h"

namespace {

constexpr double Degree = M_PI / 180;
constexpr double Grs80A = 6378137.0;
constexpr double Grs80E2 = (2 - 1 / 298.257222101) / 298.257222101;

// PROJ's exact conversion (made by tests/cases/make_geocentric_reference.sh)
// on GRS 80 and Bessel 1841, heights from -500 m to 100 km.
TEST(Geocentric, AgreesWithPeerBothWays) {
  const auto rows = ReadNumberTable("geocentric_reference.txt", 8);
  ASSERT_EQ(rows.size(), 360u);
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r[0] << " " << r[2] << " " << r[3] << " " << r[4]);
    const double f = 1 / r[1];
    const double e2 = f * (2 - f);
    double p[3] = {r[2] * Degree, r[3] * Degree, r[4]};
    GeographicToGeocentric(p, r[0], e2);
    EXPECT_NEAR(p[0], r[5], 1e-6);
    EXPECT_NEAR(p[1], r[6], 1e-6);
    EXPECT_NEAR(p[2], r[7], 1e-6);

    // Bowring's single pass, without refinement.
    double q[3] = {r[5], r[6], r[7]};
    GeocentricToGeographic(q, r[0], e2);
    EXPECT_NEAR(q[0], r[2] * Degree, 1e-10);
    EXPECT_NEAR(q[1], r[3] * Degree, 1e-10);
    EXPECT_NEAR(q[2], r[4], 1e-6);
  }
}

TEST(Geocentric, PolarAxisGetsLongitudeZero) {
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
