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

struct ConeCase {
  const char* name;
  const char* operands;
  double pole;  // the cone's own pole, +1 or −1
};

class LambertPole : public testing::TestWithParam<ConeCase> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(forward.ok && inverse.ok);
    const auto* step = static_cast<const LambertStep*>(forward.chain);
    apex = step->origin.falseNorthing;
    centralMeridian = step->origin.centralMeridian;
  }
  CompiledProjection forward{GetParam().operands, TokLatlong};
  CompiledProjection inverse{GetParam().operands, TokPlan};
  double apex = 0;  // the northing of the apex
  double centralMeridian = 0;
};

// The double nearest π/2, 100 gon (two units above it), and a latitude past
// the pole.
constexpr double AtThePole[] = {NearestHalfPi, QuarterTurn, 1.6};
constexpr double Longitudes[] = {0.0, 0.7, -3.0};

TEST_P(LambertPole, PoleOfTheConeIsTheApexAndComesBack) {
  const double pole = GetParam().pole;
  for (const double lat : AtThePole) {
    for (const double lon : Longitudes) {
      double p[3] = {pole * lat, lon, 5};
      forward.Run(p);
      EXPECT_EQ(p[0], apex) << lat << " " << lon;
      EXPECT_EQ(p[1], 0.0) << lat << " " << lon;
      inverse.Run(p);
      EXPECT_NEAR(p[0], pole * NearestHalfPi, 1e-15) << lat << " " << lon;
      EXPECT_EQ(p[1], centralMeridian) << lat << " " << lon;
      EXPECT_EQ(p[2], 5);
    }
  }
}

TEST_P(LambertPole, MillimetreShortOfThePoleIsOffTheApex) {
  // The scale grows without bound towards the pole: a millimetre on the
  // ground is more on the plane.
  const double lat = GetParam().pole * (NearestHalfPi - 1e-3 / Grs80A);
  for (const double lon : Longitudes) {
    double p[3] = {lat, lon, 0};
    forward.Run(p);
    EXPECT_GT(std::hypot(p[0] - apex, p[1]), 1e-3) << lon;
  }
}

TEST_P(LambertPole, OppositePoleIsNoNumber) {
  // Its ρ is infinite, and nothing guards it.
  for (const double lat : {NearestHalfPi, QuarterTurn}) {
    double p[3] = {-GetParam().pole * lat, 0.7, 0};
    forward.Run(p);
    EXPECT_FALSE(std::isfinite(p[0])) << lat;
    EXPECT_FALSE(std::isfinite(p[1])) << lat;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cones, LambertPole,
    testing::Values(
        // n = 0.0218: a t left at 2.2e-16 would give t^n = 0.46.
        ConeCase{"ThinNorth", "LAMBERT G 0 DEG 0 DEG 0 30 0 DEG 2 0 0 DEG", 1},
        ConeCase{"ThinSouth", "LAMBERT G 0 DEG 0 DEG -3000 DEG -2 0 0 DEG", -1},
        ConeCase{"OrdinaryNorth", "LAMBERT G 3 0 0 DEG 46 30 0 DEG 49 0 0 DEG 44 0 0 DEG", 1},
        ConeCase{"OrdinarySouth", "LAMBERT G 134 0 0 DEG -32 0 0 DEG -18 0 0 DEG -36 0 0 DEG", -1},
        ConeCase{"TangentNorth", "LAMBERT G 15 0 0 DEG 57 0 0 DEG 57 30 0 DEG", 1},
        ConeCase{"TangentSouth", "LAMBERT G -70 0 0 DEG -57 0 0 DEG -57 30 0 DEG", -1}),
    [](const testing::TestParamInfo<ConeCase>& info) { return info.param.name; });

}  // namespace
