#include "projections/oblique_mercator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "compiler/keywords.h"
#include "engine/chain.h"
#include "engine/vector_lanes.h"
#include "projections/turns.h"
#include "support/proj_reference.h"
#include "support/projection_statement.h"

namespace {

constexpr double Degree = 0.017453292519943295;

struct Line {
  double lam0;
  ObliqueMercatorParams params;
};

Line AzimuthLine(bool forward, double alphaC, double phiC, double lamC) {
  Line line;
  SetupObliqueMercator(forward, Grs80A, Grs80F, 1, phiC * Degree, true, alphaC * Degree,
                       lamC * Degree, 0, 0, &line.lam0, &line.params);
  return line;
}

Line TwoPointLine(double lam2) {
  Line line;
  SetupObliqueMercator(true, Grs80A, Grs80F, 1, 52 * Degree, false, 50 * Degree, 170 * Degree,
                       54 * Degree, lam2 * Degree, &line.lam0, &line.params);
  return line;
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

// Points either side of the meridians 90/B from λ0, where the cosine under
// the arc tangents of u and of the inverse's longitude changes sign; the
// Swiss grid's line (azimuth 90°) has its centre on one of them.
const ReferenceCase QuarterTurnLines[] = {
    {"Swiss", "OBLIQUEMERCATOR A 90 0 0 DEG 46 57 8.66 DEG 7 26 22.5 DEG 1",
     ObliqueMercatorSwissQuarterTurn, 6377397.155, 1 / 299.1528128},
    {"Azimuth53", "OBLIQUEMERCATOR A 53 30 0 DEG 4 0 0 DEG 115 0 0 DEG 0.99984",
     ObliqueMercatorQuarterTurn},
};

// PROJ computes t in closed form where we sum a series: the two part by a
// few micrometres at most, and the wrong branch is 20040 km off.
constexpr double TenMicrometres = 1e-5;

// Both paths: false is the scalar one. A line's points run in one call, so
// that the vector path has either side in one lane group.
class QuarterTurnMeridian : public testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    if (GetParam() && !ChooseVectorLanes(true)) GTEST_SKIP() << "no vector path here";
  }
  void Run(const CompiledProjection& projection, std::vector<double>& points) {
    RunChain(projection.chain, static_cast<int32_t>(points.size() / 3), points.data(),
             points.data(), GetParam());
  }
};

TEST_P(QuarterTurnMeridian, BothSidesMatchProjBothWays) {
  for (const ReferenceCase& line : QuarterTurnLines) {
    SCOPED_TRACE(line.name);
    CompiledProjection forward(line.operands, TokLatlong, line.a, line.f);
    CompiledProjection inverse(line.operands, TokPlan, line.a, line.f);
    ASSERT_TRUE(forward.ok && inverse.ok);
    std::vector<double> geographic;
    std::vector<double> plane;
    for (const ReferencePoint& p : line.points) {
      geographic.insert(geographic.end(), {p.lat * Degree, p.lon * Degree, 0});
      plane.insert(plane.end(), {p.x, p.y, 0});
    }
    Run(forward, geographic);
    Run(inverse, plane);
    for (std::size_t i = 0; i < line.points.size(); ++i) {
      const ReferencePoint& p = line.points[i];
      SCOPED_TRACE(testing::Message() << "latitude " << p.lat << ", longitude " << p.lon);
      EXPECT_NEAR(geographic[3 * i], p.x, TenMicrometres);
      EXPECT_NEAR(geographic[3 * i + 1], p.y, TenMicrometres);
      const double lat = p.lat * Degree;
      EXPECT_LT(GroundError(line.a, lat, plane[3 * i] - lat, plane[3 * i + 1] - p.lon * Degree),
                TenMicrometres);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(BothPaths, QuarterTurnMeridian, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "Vector" : "Scalar";
                         });

}  // namespace
