#include "projections/gauss.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/chain.h"
#include "reading/keywords.h"
#include "support/projection_statement.h"

namespace {

constexpr double Degree = M_PI / 180;

GaussParams Grs80Forward() {
  GaussParams params;
  SetupGauss(true, Grs80A, Grs80F, 1.0, &params);
  return params;
}

// Forward image of (phi, lam).
std::pair<double, double> Project(double phi, double lam) {
  double p[3] = {phi, lam, 0};
  GaussForward(p, Grs80Forward());
  return {p[0], p[1]};
}

TEST(GaussForward, OriginGoesToOrigin) {
  EXPECT_EQ(Project(0.0, 0.0), std::make_pair(0.0, 0.0));
}

struct SubstituteCase {
  double phi, lam;
  double asPhi, asLam;  // projected as if it lay here
};

class GaussWindow : public testing::TestWithParam<SubstituteCase> {};

TEST_P(GaussWindow, ProjectsTheSubstitutePoint) {
  const SubstituteCase& c = GetParam();
  EXPECT_EQ(Project(c.phi, c.lam), Project(c.asPhi, c.asLam));
}

constexpr double Window = 0.26179938779914946;
constexpr double Pi = 3.141592653589793;

INSTANTIATE_TEST_SUITE_P(
    SingularPointsAndFold, GaussWindow,
    testing::Values(SubstituteCase{0.1, 1.5, Window, 1.5},
                    SubstituteCase{-0.1, -1.5, -Window, -1.5},
                    // The equator itself counts as south.
                    SubstituteCase{0.0, 1.5, -Window, 1.5},
                    SubstituteCase{0.0, -1.8, -Window, -1.8},
                    SubstituteCase{0.5, -Pi, 0.5, Pi},
                    SubstituteCase{0.5, -Pi - 0.25, 0.5, Pi - 0.25},
                    SubstituteCase{0.5, Pi + 0.25, 0.5, -Pi + 0.25}));

TEST(GaussForward, WindowBoundsAreOutside) {
  for (double lam : {1.3089969389957474, 1.8325957145940464, -1.3089969389957474,
                     -1.8325957145940464}) {
    auto [x, y] = Project(0.1, lam);
    auto substitute = Project(Window, lam);
    EXPECT_NE(x, substitute.first) << lam;
    EXPECT_TRUE(std::isfinite(x) && std::isfinite(y)) << lam;
  }
}

TEST(GaussInverse, ImageOfAPoleHasLongitudeZero) {
  // On a unit sphere the series vanish and ξ' is x itself.
  GaussParams sphere;
  SetupGauss(false, 1.0, 0.0, 1.0, &sphere);
  double p[3] = {1.5707963267948966, 0.5, 0};
  GaussInverse(p, sphere);
  EXPECT_EQ(p[1], 0.0);
  double q[3] = {1.57, 0.5, 0};
  GaussInverse(q, sphere);
  EXPECT_GT(q[1], 1.5);
}

TEST(GaussStatement, InverseDoesNotWrapTheLongitude) {
  // Central meridian 170°: a point 15° east comes back as 185°, not −175°.
  CompiledProjection inverse("GAUSS G 170 0 0 DEG 0 0 1", TokPlan);
  ASSERT_EQ(inverse.ok, 1);
  auto [x, y] = Project(1.0, 15 * Degree);
  double p[3] = {x, y, 0};
  inverse.Run(p);
  EXPECT_NEAR(p[1], 185 * 0.0174532925199433, 1e-12);
}

}  // namespace
