#include "projections/lambert.h"

#include <gtest/gtest.h>

#include <cmath>

#include "projections/turns.h"
#include "reading/keywords.h"
#include "support/projection_statement.h"

namespace {

constexpr double Degree = 0.017453292519943295;

LambertParams Cone(bool forward, double phi1, double phi2) {
  const double parallels[2] = {phi1 * Degree, phi2 * Degree};
  LambertParams params;
  SetupLambert(forward, 2, parallels, Grs80A, Grs80F, &params);
  return params;
}

TEST(Lambert, SouthernConeIsTheMirroredNorthernOne) {
  const LambertParams south = Cone(true, -20, -35);
  const LambertParams north = Cone(true, 20, 35);
  ASSERT_LT(south.rhoScale, 0);
  for (const auto& [lat, lon] :
       {std::pair{-28.0, 10.0}, {-5.0, -40.0}, {-60.0, 120.0}, {3.0, 0.5}}) {
    double s[3] = {lat * Degree, lon * Degree, 0};
    double n[3] = {-lat * Degree, lon * Degree, 0};
    LambertForward(s, south);
    LambertForward(n, north);
    EXPECT_DOUBLE_EQ(s[0], -n[0]) << lat << " " << lon;
    EXPECT_DOUBLE_EQ(s[1], n[1]) << lat << " " << lon;
  }
}

TEST(Lambert, LastParallelChoosesTheHemisphere) {
  EXPECT_LT(Cone(true, 10, -5).rhoScale, 0);
  EXPECT_GT(Cone(true, -5, 10).rhoScale, 0);
}

TEST(Lambert, ApexGivesLongitudeZeroAndThePoleOfTheCone) {
  for (const bool south : {false, true}) {
    const LambertParams params = south ? Cone(false, -20, -35) : Cone(false, 20, 35);
    double p[3] = {0, 0, 0};
    LambertInverse(p, params);
    EXPECT_NEAR(p[0], south ? -QuarterTurn : QuarterTurn, 1e-15);
    EXPECT_EQ(p[1], 0.0);
  }
}

TEST(Lambert, ForwardFoldsAndInverseStepWraps) {
  // Central meridian 170°: −170° is reduced to −340°, folded to +20°, and the
  // inverse step's 190° is wrapped back to −170°.
  const char* operands = "LAMBERT G 170 0 0 DEG 50 0 0 DEG 45 0 0 DEG 55 0 0 DEG";
  CompiledProjection forward(operands, TokLatlong);
  CompiledProjection inverse(operands, TokPlan);
  ASSERT_TRUE(forward.ok && inverse.ok);
  double p[3] = {48 * Degree, -170 * Degree, 0};
  double folded[3] = {48 * Degree, 190 * Degree, 0};
  forward.Run(p);
  forward.Run(folded);
  EXPECT_NEAR(p[0], folded[0], 1e-6);
  EXPECT_NEAR(p[1], folded[1], 1e-6);
  inverse.Run(p);
  EXPECT_NEAR(p[0], 48 * Degree, 1e-12);
  EXPECT_NEAR(p[1], -170 * Degree, 1e-12);
}

}  // namespace
