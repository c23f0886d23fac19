#include "projections/oblique_mercator.h"

#include <gtest/gtest.h>

#include <cmath>

#include "projections/turns.h"
#include "reading/keywords.h"
#include "support/projection_statement.h"

namespace {

constexpr double Degree = 0.017453292519943295;

struct Line {
  double lam0;
  double lamC;
  double alphaC;
  ObliqueMercatorParams params;
};

Line AzimuthLine(bool forward, double alphaC, double phiC, double lamC) {
  Line line;
  SetupObliqueMercator(forward, Grs80A, Grs80F, 1, phiC * Degree, true, alphaC * Degree,
                       lamC * Degree, 0, 0, &line.lam0, &line.lamC, &line.alphaC, &line.params);
  return line;
}

Line TwoPointLine(double lam2) {
  Line line;
  SetupObliqueMercator(true, Grs80A, Grs80F, 1, 52 * Degree, false, 50 * Degree, 170 * Degree,
                       54 * Degree, lam2 * Degree, &line.lam0, &line.lamC, &line.alphaC,
                       &line.params);
  return line;
}

// The centre and azimuth that describe a two-point line set up that line.
TEST(ObliqueMercator, TwoPointFormsCentreAndAzimuthGiveTheSameLine) {
  const Line twoPoint = TwoPointLine(-170);
  const Line centred = AzimuthLine(true, twoPoint.alphaC / Degree, 52, twoPoint.lamC / Degree);
  EXPECT_NEAR(centred.lam0, twoPoint.lam0, 1e-13);
  EXPECT_NEAR(centred.params.sinGamma0, twoPoint.params.sinGamma0, 1e-13);
  EXPECT_NEAR(centred.params.sinAlphaC, twoPoint.params.sinAlphaC, 1e-13);
}

TEST(ObliqueMercator, AzimuthFormLeavesLambda0Unreduced) {
  EXPECT_GT(AzimuthLine(true, -53.5, 4, 179.9).lam0, HalfTurn);
}

TEST(ObliqueMercator, TwoPointFormCrossesTheAntimeridian) {
  const Line crossing = TwoPointLine(-170);
  const Line unwrapped = TwoPointLine(190);
  EXPECT_NEAR(crossing.lam0, unwrapped.lam0, 1e-12);
  EXPECT_LT(std::fabs(170 * Degree - crossing.lam0), HalfTurn);
  EXPECT_NEAR(crossing.params.sinGamma0, unwrapped.params.sinGamma0, 1e-12);
  EXPECT_NEAR(crossing.params.sinAlphaC, unwrapped.params.sinAlphaC, 1e-12);
}

TEST(ObliqueMercator, ForwardDoesNotFoldTheLongitude) {
  // The same meridian given as 190° and as −170°: B ≠ 1, so a turn more or
  // less lands elsewhere.
  const Line line = TwoPointLine(-170);
  double east[3] = {52 * Degree, 190 * Degree - line.lam0, 0};
  double west[3] = {52 * Degree, -170 * Degree - line.lam0, 0};
  ObliqueMercatorForward(east, line.params);
  ObliqueMercatorForward(west, line.params);
  EXPECT_GT(std::hypot(east[0] - west[0], east[1] - west[1]), 1000);
}

TEST(ObliqueMercator, AzimuthOf90DegreesIsSymmetricAboutTheCentre) {
  // The centre then lies a quarter turn of B·λ from the origin: λ0 was NaN
  // when the sine of its set-up rounded above 1, and the east of the grid
  // landed half a turn of the aposphere away when u came from atan of a
  // quotient instead of atan2 (the Swiss and Hungarian grids).
  const Line forward = AzimuthLine(true, 90, 46.95, 7.44);
  const Line inverse = AzimuthLine(false, 90, 46.95, 7.44);
  double centre[3] = {46.95 * Degree, 7.44 * Degree - forward.lam0, 0};
  ObliqueMercatorForward(centre, forward.params);
  for (const double d : {0.5, 3.0}) {
    double east[3] = {46 * Degree, (7.44 + d) * Degree - forward.lam0, 0};
    double west[3] = {46 * Degree, (7.44 - d) * Degree - forward.lam0, 0};
    ObliqueMercatorForward(east, forward.params);
    ObliqueMercatorForward(west, forward.params);
    EXPECT_NEAR(east[0], west[0], 1e-6);
    EXPECT_NEAR(east[1] - centre[1], centre[1] - west[1], 1e-6);
    ObliqueMercatorInverse(east, inverse.params);
    EXPECT_NEAR(east[0], 46 * Degree, 1e-12);
    EXPECT_NEAR(east[1], (7.44 + d) * Degree - inverse.lam0, 1e-12);
  }
}

TEST(ObliqueMercator, PolesProjectToTheLimitAndComeBack) {
  const Line forward = AzimuthLine(true, 30, 45, 10);
  const Line inverse = AzimuthLine(false, 30, 45, 10);
  for (const double pole : {QuarterTurn, -QuarterTurn}) {
    double p[3] = {pole, 0.3, 0};
    ObliqueMercatorForward(p, forward.params);
    ASSERT_TRUE(std::isfinite(p[0]) && std::isfinite(p[1]));
    // The double nearest ±π/2, as a description gives the poles, lands at
    // (or in the north next to) the image; in the south the general formulas
    // would give NaN.
    double near[3] = {std::copysign(1.5707963267948966, pole), 0.3, 0};
    ObliqueMercatorForward(near, forward.params);
    EXPECT_LT(std::hypot(near[0] - p[0], near[1] - p[1]), 1e-3);
    ObliqueMercatorInverse(p, inverse.params);
    EXPECT_EQ(p[0], pole);
    EXPECT_EQ(p[1], 0.0);
  }
}

TEST(ObliqueMercator, EquatorialCentreKeepsDAtOne) {
  // D is 1 up to rounding on the equator; below 1 its root would be NaN.
  const char* operands = "OBLIQUEMERCATOR A 30 0 0 DEG 0 DEG 100 0 0 DEG 1";
  CompiledProjection forward(operands, TokLatlong);
  CompiledProjection inverse(operands, TokPlan);
  ASSERT_TRUE(forward.ok && inverse.ok);
  double p[3] = {3 * Degree, 102 * Degree, 0};
  forward.Run(p);
  inverse.Run(p);
  EXPECT_NEAR(p[0], 3 * Degree, 1e-12);
  EXPECT_NEAR(p[1], 102 * Degree, 1e-12);
}

}  // namespace
