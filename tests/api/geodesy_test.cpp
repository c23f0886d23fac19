// The geodesy of the C++ API is the library's own: the meridian arc of the
// projections' folder, and the rotation a BW step applies.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>

#include "projections/meridian_arc.h"
#include "ruvize.hpp"
#include "support/compile.h"

namespace {

TEST(Geodesy, MeridianArcIsTheLibrarysToTheBit) {
  for (double latitude : {-1.2, 0.1, 0.8, 1.5}) {
    EXPECT_EQ(ruvize::MeridianArc(6377397.155, 1 / 299.1528128, latitude),
              MeridianArc(6377397.155, 1 / 299.1528128, latitude));
  }
}

// The rotation, applied as the shift's own rows, moves a point as a BW step
// with no translation and no scale moves it, to the bit.
TEST(Geodesy, SevenParameterRotationIsTheOneABwStepApplies) {
  constexpr double Rotations[][3] = {{0, 0, 0}, {1.2, -0.4, 3.5}, {-400, 7200, -36000}};
  for (const auto& r : Rotations) {
    const std::array<double, 9> m = ruvize::SevenParameterRotation(r[0], r[1], r[2]);
    char description[256];
    std::snprintf(description, sizeof description,
                  "FSYSTEM A/ CART METER/ TSYSTEM B/ CART METER/ "
                  "FORMEL CART BW 7 0 0 0 %.17g %.17g %.17g 0/ SLUT/",
                  r[0], r[1], r[2]);
    const auto transformation = CompileThroughApi(description);
    ASSERT_NE(transformation, nullptr);
    double point[3] = {3e6, 1e6, 5e6};
    const double x = point[0], y = point[1], z = point[2];
    transformation->Transform(point, 1);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(point[i], m[3 * i] * x + m[3 * i + 1] * y + m[3 * i + 2] * z) << i;
    }
  }
}

// Coordinate frame: a positive rotation about z turns the axes, so a point on
// the x axis moves towards negative y.
TEST(Geodesy, SevenParameterRotationTurnsTheFrame) {
  const std::array<double, 9> m = ruvize::SevenParameterRotation(0, 0, 648000.0 / 2);
  EXPECT_NEAR(m[0], 0, 1e-15);
  EXPECT_NEAR(m[1], 1, 1e-15);
  EXPECT_NEAR(m[3], -1, 1e-15);
  EXPECT_NEAR(m[8], 1, 1e-15);
}

}  // namespace
