/*
 * Runs BW 7 statements on single points and compares the results with values computed in the test
 * or with the starting point.
 */
#include "steps/seven_param.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/run_description.h"

namespace {

TEST(SevenParam, PositiveRotationTurnsTheAxesNotThePoint) {
  // One arc second in radians, for the 1 given as the sixth number, the rotation about the third
  // axis.
  const double gamma = 4.84813681109536e-06;
  auto p = RunDescription("FSYSTEM A/ FORMEL CART BW 7 0 0 0 0 0 1 0/ SLUT/", {6.4e6, 0, 0});
  ASSERT_EQ(p.size(), 3u);
  EXPECT_NEAR(p[0], 6.4e6 * std::cos(gamma), 1e-9);
  // Turning the axes by +gamma moves a point on the first axis to a negative second coordinate,
  // here about -31 m.
  EXPECT_NEAR(p[1], -6.4e6 * std::sin(gamma), 1e-9);
  EXPECT_EQ(p[2], 0);
}

TEST(SevenParam, ScaleIsPartsPerMillion) {
  auto p = RunDescription("FSYSTEM A/ FORMEL CART BW 7 1 2 3 0 0 0 10/ SLUT/", {1e6, -2e6, 3e6});
  ASSERT_EQ(p.size(), 3u);
  // A scale of 10 gives the factor 1.00001, so 1e6 becomes 1000010 and the shift of 1 makes it
  // 1000011.
  EXPECT_NEAR(p[0], 1 + 1e6 * 1.00001, 1e-9);
  EXPECT_NEAR(p[1], 2 - 2e6 * 1.00001, 1e-9);
  EXPECT_NEAR(p[2], 3 + 3e6 * 1.00001, 1e-9);
}

TEST(SevenParam, StatementsOfNothingAreIdentities) {
  const std::vector<double> point{3500000.5, 1200000.25, 5200000.125};
  for (const char* statement : {"FORMEL CART BW 7 0 0 0 0 0 0 0", "FORMEL CART INVERS BW 7 0 0 0 0 0 0 0"}) {
    // Compared exactly: with all parameters zero not even rounding may alter the point.
    EXPECT_EQ(RunDescription(std::string("FSYSTEM A/ ") + statement + "/ SLUT/", point), point)
        << statement;
  }
}

TEST(SevenParam, InverseStatementUndoesForwardStatement) {
  const std::vector<double> point{3500000.5, 1200000.25, 5200000.125};
  auto p = RunDescription(
      "FSYSTEM A/ FORMEL CART BW 7 598.1 73.7 418.2 -0.202 -0.045 2.455 6.7/"
      " FORMEL CART INVERS BW 7 598.1 73.7 418.2 -0.202 -0.045 2.455 6.7/ SLUT/",
      point);
  ASSERT_EQ(p.size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(p[i], point[i], 4e-9);
}

}  // namespace
