#include "steps/geocentric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "engine/chain.h"
#include "engine/vector_lanes.h"
#include "ruvize_error_codes.h"
#include "support/compile.h"

namespace {

constexpr double Grs80A = 6378137.0;
constexpr double Grs80E2 = (2 - 1 / 298.257222101) / 298.257222101;

TEST(Geocentric, PolarAxisGetsLongitudeZero) {
  const double polarRadius = Grs80A * std::sqrt(1 - Grs80E2);
  for (double z : {6400000.0, -6400000.0, 100.0, -100.0}) {
    double p[3] = {0, 0, z};
    GeocentricToGeographic(p, Grs80A, Grs80E2);
    EXPECT_NEAR(p[0], std::copysign(M_PI / 2, z), 1e-15);
    EXPECT_EQ(p[1], 0.0);
    EXPECT_NEAR(p[2], std::fabs(z) - polarRadius, 1e-8);
  }
}

// PROJ 9.1.1's cart (pyproj 3.4.1, +inv +proj=cart +ellps=GRS80) on the axis:
// latitude 180 degrees and h = -a came out at the centre, and beyond 90
// degrees within about a e2 of it.
TEST(Geocentric, TheAxisAndTheCentreGetThePoleAndTheirDistanceFromIt) {
  const struct {
    double z, latitude, h;
  } cases[] = {
      {0.0, 90, -6356752.314140356},       {-0.0, 90, -6356752.314140356},
      {1e-300, 90, -6356752.314140356},    {1.0, 90, -6356751.314140356},
      {-1.0, -90, -6356751.314140356},     {30000.0, 90, -6326752.314140356},
      {-30000.0, -90, -6326752.314140356}, {6e6, 90, -356752.31414035615},
      {-6356752.314140356, -90, 0.0},
  };
  for (const auto& c : cases) {
    double p[3] = {0, 0, c.z};
    GeocentricToGeographic(p, Grs80A, Grs80E2);
    EXPECT_EQ(p[0], c.latitude * (std::numbers::pi / 180)) << c.z;
    EXPECT_EQ(p[1], 0.0) << c.z;
    EXPECT_NEAR(p[2], c.h, 1e-9) << c.z;
  }
}

// Off the axis, near the centre and within the evolute, where one pass of
// Bowring's formula leaves the meridian ellipse: the point found lies on the
// normal through the given one, to the rounding of the way back (a few units
// in the last place of 6400 km, 0.93 nm each).
TEST(Geocentric, PointsDeepInsideComeBackWhereTheyWere) {
  std::vector<double> points;
  for (double distance : {1e-9, 1.0, 1000.0, 20000.0, 42000.0, 43000.0, 1e5, 1e6, 5.999e6}) {
    for (double angle = 0; angle <= 90; angle += 7.5) {
      const double t = angle * (std::numbers::pi / 180);
      points.insert(points.end(), {distance * std::cos(t) * 0.6, distance * std::cos(t) * -0.8,
                                   distance * std::sin(t)});
    }
  }
  for (std::size_t i = 0; i < points.size(); i += 3) {
    double p[3] = {points[i], points[i + 1], points[i + 2]};
    GeocentricToGeographic(p, Grs80A, Grs80E2);
    SCOPED_TRACE(std::to_string(points[i]) + " " + std::to_string(points[i + 1]) + " " +
                 std::to_string(points[i + 2]));
    EXPECT_LE(std::fabs(p[0]), std::numbers::pi / 2);
    EXPECT_LE(p[2], 0.0);
    GeographicToGeocentric(p, Grs80A, Grs80E2);
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(p[c], points[i + c], 4e-9);
  }
  // (1000, 0, 0) lies in the equatorial plane within the evolute: its nearest
  // points of the ellipsoid are off the equator, the northern one taken.
  double p[3] = {1000, 0, 0};
  GeocentricToGeographic(p, Grs80A, Grs80E2);
  // There the normal at latitude phi meets the plane N e2 cos phi from the
  // centre, at a height of -N (1 - e2).
  const double n = Grs80A / std::sqrt(1 - Grs80E2 * std::sin(p[0]) * std::sin(p[0]));
  EXPECT_GT(p[0], 1.5);
  EXPECT_NEAR(n * Grs80E2 * std::cos(p[0]), 1000.0, 1e-6);
  EXPECT_NEAR(p[2], -n * (1 - Grs80E2), 1e-8);
}

TEST(Geocentric, ANanInXOrYGivesNoLongitude) {
  constexpr double Nan = std::numeric_limits<double>::quiet_NaN();
  for (const auto& point : {std::vector<double>{Nan, 0, 100}, {0, Nan, 100}, {Nan, 5e6, 1e6}}) {
    double p[3] = {point[0], point[1], point[2]};
    GeocentricToGeographic(p, Grs80A, Grs80E2);
    for (double v : p) EXPECT_TRUE(std::isnan(v));
  }
}

// Lanes near the centre take the scalar solution, to the bit, beside lanes
// that take Bowring's.
TEST(Geocentric, EveryPathGivesTheScalarBitsNearTheCentre) {
  TransformationPtr t =
      CompileText("FSYSTEM A/ CART METER/ ELLIPSOID 6378137 298.257222101/ CARTGEO/ SLUT/");
  ASSERT_EQ(t->errorCode, ErrNone) << t->errorContext;
  std::vector<double> points;
  for (double distance : {0.0, 1000.0, 40000.0, 3e6, 6.378e6, 5.99999e6, 6.00001e6}) {
    for (double angle : {0.0, 30.0, 89.0, 90.0}) {
      const double a = angle * (std::numbers::pi / 180);
      points.insert(points.end(),
                    {distance * std::cos(a), 0.25 * distance, distance * std::sin(a)});
    }
  }
  std::vector<double> scalar = points;
  const auto count = static_cast<int64_t>(points.size() / 3);
  RunChain(t->chain, count, scalar.data(), scalar.data(), LaneWidth::One);
  for (LaneWidth lanes : {LaneWidth::Four, LaneWidth::Eight}) {
    if (static_cast<int>(lanes) > static_cast<int>(ProcessorLaneWidth())) continue;
    std::vector<double> vector = points;
    RunChain(t->chain, count, vector.data(), vector.data(), lanes);
    for (std::size_t i = 0; i < points.size(); ++i) {
      if (std::hypot(points[i - i % 3], points[i - i % 3 + 1], points[i - i % 3 + 2]) >= 6e6)
        continue;
      EXPECT_EQ(std::memcmp(&vector[i], &scalar[i], sizeof(double)), 0)
          << static_cast<int>(lanes) << " lanes, coordinate " << i << ": " << vector[i]
          << " against " << scalar[i];
    }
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
