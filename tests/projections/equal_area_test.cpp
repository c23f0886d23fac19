#include "projections/equal_area.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "reading/keywords.h"
#include "support/projection_statement.h"

namespace {

constexpr double Degree = 0.017453292519943295;

TEST(EqualArea, PolarCentreComesBackAsThePole) {
  // q reaches qPole exactly: no iteration.
  for (const auto& [operands, pole] : {std::pair{"LAMBERTAZEQAREA G 0 DEG 90 0 0 DEG", 1.0},
                                       {"LAMBERTAZEQAREA G 0 DEG -90 0 0 DEG", -1.0}}) {
    CompiledProjection inverse(operands, TokPlan);
    ASSERT_TRUE(inverse.ok);
    double p[3] = {0, 0, 0};
    inverse.Run(p);
    EXPECT_EQ(p[0], pole * std::asin(1.0)) << operands;
  }
}

// Next to the pole qPole − q keeps only the last bits of q: taken as a
// difference it put a point 0.76 m from the pole 9 mm off, and one 0.7 mm
// from it twice as far out. Radii from the exact q (50 digits), the pole at
// the double nearest π/2; colatitudes 2^-k.
TEST(EqualArea, PolarAspectKeepsItsAccuracyToThePole) {
  const double nearestHalfPi = std::asin(1.0);
  for (const auto& [k, radius] : {std::pair{40, 5.8207883451253193e-6}, {33, 0.00074501114337855036},
                                  {23, 0.76289100994481999}, {13, 781.20039325836167},
                                  {4, 399904.24596358542}}) {
    for (const double pole : {1.0, -1.0}) {
      const std::string operands = pole > 0 ? "LAMBERTAZEQAREA G 0 DEG 90 0 0 DEG"
                                            : "LAMBERTAZEQAREA G 0 DEG -90 0 0 DEG";
      CompiledProjection forward(operands, TokLatlong);
      CompiledProjection inverse(operands, TokPlan);
      ASSERT_TRUE(forward.ok && inverse.ok);
      const double lat = pole * (nearestHalfPi - std::ldexp(1.0, -k));
      double p[3] = {lat, 0.3, 0};
      forward.Run(p);
      EXPECT_NEAR(std::hypot(p[0], p[1]), radius, 1e-11 + 1e-15 * radius) << k << " " << pole;
      inverse.Run(p);
      EXPECT_NEAR(p[0], lat, 2.3e-16) << k << " " << pole;
      EXPECT_NEAR(p[1], 0.3, 1e-15) << k << " " << pole;
    }
  }
}

TEST(EqualArea, FarPointsRoundTrip) {
  // Up to 170° of arc from the origin the inverse still recovers the point.
  for (const char* operands : {"LAMBERTAZEQAREA G 10 0 0 DEG 52 0 0 DEG",
                               "LAMBERTAZEQAREA G 10 0 0 DEG -52 0 0 DEG",
                               "LAMBERTAZEQAREA G 10 0 0 DEG 0 DEG"}) {
    CompiledProjection forward(operands, TokLatlong);
    CompiledProjection inverse(operands, TokPlan);
    ASSERT_TRUE(forward.ok && inverse.ok);
    for (const auto& [lat, lon] :
         {std::pair{-35.0, 170.0}, {-60.0, -140.0}, {10.0, 160.0}, {80.0, -170.0}}) {
      double p[3] = {lat * Degree, lon * Degree, 0};
      forward.Run(p);
      inverse.Run(p);
      EXPECT_NEAR(p[0], lat * Degree, 1e-12) << operands << " " << lat << " " << lon;
      EXPECT_NEAR(p[1], lon * Degree, 1e-12) << operands << " " << lat << " " << lon;
    }
  }
}

// q of the far pole passed −qPole by rounding, and on GRS 80 the forward
// projection gave NaN there. Where q is flat, a unit of it moves the latitude
// by about 1e-8.
TEST(EqualArea, TheFarPoleProjectsAndComesBack) {
  for (const double f : {Grs80F, 1 / 150.0}) {
    for (const char* operands : {"LAMBERTAZEQAREA G 10 0 0 DEG 52 0 0 DEG",
                                 "LAMBERTAZEQAREA G 10 0 0 DEG -52 0 0 DEG",
                                 "LAMBERTAZEQAREA G 10 0 0 DEG 0 DEG"}) {
      CompiledProjection forward(operands, TokLatlong, Grs80A, f);
      CompiledProjection inverse(operands, TokPlan, Grs80A, f);
      ASSERT_TRUE(forward.ok && inverse.ok);
      for (const double pole : {1.0, -1.0}) {
        const double lat = pole * std::asin(1.0);
        double p[3] = {lat, 10 * Degree, 0};
        forward.Run(p);
        EXPECT_TRUE(std::isfinite(p[0]) && std::isfinite(p[1])) << operands << " " << pole;
        inverse.Run(p);
        EXPECT_NEAR(p[0], lat, 3e-8) << operands << " " << pole << " f " << f;
        EXPECT_LE(std::fabs(p[0]), std::asin(1.0)) << operands << " " << pole << " f " << f;
      }
    }
  }
}

}  // namespace
