#include "projections/gauss.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/chain.h"
#include "reading/keywords.h"
#include "support/projection_statement.h"

namespace {

constexpr double Degree = M_PI / 180;

struct Zone {
  const char* name;
  double centralMeridianDeg;
  double falseEasting;
  double k0;
  const char* statement;
};

const Zone National{"national", 15, 500000, 0.9996, "GAUSS G 15 0 0 DEG 0 500000 0.9996"};
const Zone Local{"local", 16.5, 150000, 1, "GAUSS G 16 30 0 DEG 0 150000 1"};

struct ReferencePoint {
  double lat, lon;  // degrees
  double northing, easting;
};

// Points of one zone from PROJ's sixth-order transverse Mercator (made by
// tests/cases/make_gauss_reference.sh); the same points for every zone.
std::vector<ReferencePoint> ReferencePoints(const char* zone) {
  std::ifstream file(RUVIZE32_TEST_DIR "/cases/gauss_reference.txt");
  std::vector<ReferencePoint> points;
  std::string line;
  while (std::getline(file, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string name;
    ReferencePoint p;
    fields >> name >> p.lat >> p.lon >> p.northing >> p.easting;
    if (name == zone) points.push_back(p);
  }
  return points;
}

class GaussReference : public testing::TestWithParam<Zone> {};

TEST_P(GaussReference, AgreesWithPeerAndReturnsOnRoundTrip) {
  const Zone& zone = GetParam();
  GaussParams forward, inverse;
  SetupGauss(true, Grs80A, Grs80F, zone.k0, &forward);
  SetupGauss(false, Grs80A, Grs80F, zone.k0, &inverse);
  const double lam0 = zone.centralMeridianDeg * Degree;
  const auto points = ReferencePoints(zone.name);
  ASSERT_EQ(points.size(), 88u);
  for (const ReferencePoint& r : points) {
    SCOPED_TRACE(testing::Message() << zone.name << " " << r.lat << " " << r.lon);
    double p[3] = {r.lat * Degree, r.lon * Degree - lam0, 0};
    GaussForward(p, forward);
    EXPECT_NEAR(p[0], r.northing, 1e-3);
    EXPECT_NEAR(p[1] + zone.falseEasting, r.easting, 1e-3);

    GaussInverse(p, inverse);
    EXPECT_NEAR(p[0], r.lat * Degree, 1e-11);
    EXPECT_NEAR(p[1], r.lon * Degree - lam0, 1e-11);

    double q[3] = {r.northing, r.easting - zone.falseEasting, 0};
    GaussInverse(q, inverse);
    EXPECT_NEAR(q[0], r.lat * Degree, 1e-10);
    EXPECT_NEAR(q[1], r.lon * Degree - lam0, 1e-10);
  }
}

INSTANTIATE_TEST_SUITE_P(Zones, GaussReference, testing::Values(National, Local),
                         [](const testing::TestParamInfo<Zone>& info) {
                           return std::string(info.param.name);
                         });

TEST(GaussStatement, ProjectsWithTheFalseOriginAndLeavesTheHeight) {
  CompiledProjection forward(National.statement, TokLatlong);
  CompiledProjection inverse(National.statement, TokPlan);
  ASSERT_EQ(forward.ok + inverse.ok, 2);
  for (const ReferencePoint& r : ReferencePoints(National.name)) {
    SCOPED_TRACE(testing::Message() << r.lat << " " << r.lon);
    double p[3] = {r.lat * Degree, r.lon * Degree, 123.5};
    forward.Run(p);
    EXPECT_NEAR(p[0], r.northing, 1e-3);
    EXPECT_NEAR(p[1], r.easting, 1e-3);
    inverse.Run(p);
    EXPECT_NEAR(p[0], r.lat * Degree, 1e-11);
    EXPECT_NEAR(p[1], r.lon * Degree, 1e-11);
    EXPECT_EQ(p[2], 123.5);
  }
}

TEST(GaussStatement, TwoZonesConvertNationalGridToLocalZone) {
  CompiledProjection p(std::string(National.statement) + (Local.statement + 5), TokPlan);
  ASSERT_EQ(p.ok, 1) << p.error;
  const auto local = ReferencePoints(Local.name);
  const auto national = ReferencePoints(National.name);
  for (std::size_t i = 0; i < national.size(); ++i) {
    SCOPED_TRACE(testing::Message() << national[i].lat << " " << national[i].lon);
    double point[3] = {national[i].northing, national[i].easting, 7.0};
    p.Run(point);
    EXPECT_NEAR(point[0], local[i].northing, 1e-3);
    EXPECT_NEAR(point[1], local[i].easting, 1e-3);
    EXPECT_EQ(point[2], 7.0);
  }
}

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
