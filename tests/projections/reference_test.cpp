// Every projection against points that PROJ computed (tests/cases/proj_reference.sh),
// through the PROJ statement and the executor's adjustments.
#include <gtest/gtest.h>

#include <cmath>
#include <span>

#include "reading/keywords.h"
#include "support/projection_statement.h"

namespace {

constexpr double Degree = 0.017453292519943295;

struct ReferencePoint {
  double lat, lon;  // degrees
  double x, y;      // northing, easting
};

#include "cases/proj_reference.inc"

struct ReferenceCase {
  const char* name;
  const char* operands;
  std::span<const ReferencePoint> points;
  double a = Grs80A;
  double f = Grs80F;
};

const ReferenceCase Cases[] = {
    {"Lcc2Sp", "LAMBERT G 3 0 0 DEG 46 30 0 DEG 49 0 0 DEG 44 0 0 DEG", Lcc2Sp},
    {"Lcc1Sp", "LAMBERT G 15 0 0 DEG 57 0 0 DEG 57 30 0 DEG", Lcc1Sp},
    {"LccSouth", "LAMBERT G 134 0 0 DEG -32 0 0 DEG -18 0 0 DEG -36 0 0 DEG", LccSouth},
    {"MercatorScale", "MERCATOR G 0 DEG 0 DEG 0.9996 0 DEG", MercatorScale},
    {"MercatorTrueScale", "MERCATOR G -9 0 0 DEG 38 0 0 DEG 1 41 0 0 DEG", MercatorTrueScale},
    {"ObliqueMercatorAzimuth", "OBLIQUEMERCATOR A 53 30 0 DEG 4 0 0 DEG 115 0 0 DEG 0.99984",
     ObliqueMercatorAzimuth},
    {"ObliqueMercatorSouth",
     "OBLIQUEMERCATOR azimuth -20 0 0 DEG -19 0 0 DEG 46 30 0 DEG 0.9995", ObliqueMercatorSouth},
    {"ObliqueMercatorTwoPoint",
     "OBLIQUEMERCATOR 57 0 0 DEG 55 0 0 DEG 10 0 0 DEG 59 0 0 DEG 20 0 0 DEG 0.9999",
     ObliqueMercatorTwoPoint},
    {"ObliqueMercatorAntimeridian",
     "OBLIQUEMERCATOR 52 0 0 DEG 50 0 0 DEG 170 0 0 DEG 54 0 0 DEG -170 0 0 DEG 1",
     ObliqueMercatorAntimeridian},
    {"StereoOblique", "STEREOGR G 5 0 0 DEG 52 0 0 DEG 0.9999079", StereoOblique},
    {"StereoEquatorial", "STEREOGR G -60 0 0 DEG 0 DEG 1", StereoEquatorial},
    {"StereoSouthOblique", "STEREOGR G 173 0 0 DEG -41 0 0 DEG 1", StereoSouthOblique},
    {"StereoNorthPolar", "STEREOGR G -45 0 0 DEG 90 0 0 DEG 1 70 0 0 DEG", StereoNorthPolar},
    {"StereoSouthPolar", "STEREOGR G 0 DEG -90 0 0 DEG 1 -71 0 0 DEG", StereoSouthPolar},
    {"StereoPolarScale", "STEREOGR G 0 DEG 90 0 0 DEG 0.994", StereoPolarScale},
    {"EqualAreaOblique", "LAMBERTAZEQAREA G 10 0 0 DEG 52 0 0 DEG", EqualAreaOblique},
    {"EqualAreaEquatorial", "LAMBERTAZEQAREA G 20 0 0 DEG 0 DEG", EqualAreaEquatorial},
    {"EqualAreaSouthOblique", "LAMBERTAZEQAREA G 150 0 0 DEG -35 0 0 DEG",
     EqualAreaSouthOblique},
    {"EqualAreaNorthPolar", "LAMBERTAZEQAREA G 0 DEG 90 0 0 DEG", EqualAreaNorthPolar},
    {"EqualAreaSouthPolar", "LAMBERTAZEQAREA G 0 DEG -90 0 0 DEG", EqualAreaSouthPolar},
    {"EqualAreaSphere", "LAMBERTAZEQAREA G 0 DEG 45 0 0 DEG", EqualAreaSphere, 6371000.0, 0.0},
};

constexpr double Millimetre = 1e-3;
// Forward then inverse: the series of both directions are of the fourth order.
constexpr double RoundTripRadians = 1e-12;

// The ground distance of a latitude and longitude difference at lat.
double GroundError(double a, double lat, double dLat, double dLon) {
  return a * std::hypot(dLat, dLon * std::cos(lat));
}

class ProjectionReference : public testing::TestWithParam<ReferenceCase> {};

TEST_P(ProjectionReference, ForwardMatchesProj) {
  const ReferenceCase& c = GetParam();
  CompiledProjection forward(c.operands, TokLatlong, c.a, c.f);
  ASSERT_TRUE(forward.ok) << forward.error;
  for (const ReferencePoint& r : c.points) {
    double p[3] = {r.lat * Degree, r.lon * Degree, 7.5};
    forward.Run(p);
    EXPECT_NEAR(p[0], r.x, Millimetre) << r.lat << " " << r.lon;
    EXPECT_NEAR(p[1], r.y, Millimetre) << r.lat << " " << r.lon;
    EXPECT_EQ(p[2], 7.5);
  }
}

TEST_P(ProjectionReference, InverseMatchesProj) {
  const ReferenceCase& c = GetParam();
  CompiledProjection inverse(c.operands, TokPlan, c.a, c.f);
  ASSERT_TRUE(inverse.ok) << inverse.error;
  for (const ReferencePoint& r : c.points) {
    double p[3] = {r.x, r.y, 7.5};
    inverse.Run(p);
    const double lat = r.lat * Degree;
    EXPECT_LT(GroundError(c.a, lat, p[0] - lat, p[1] - r.lon * Degree), Millimetre)
        << r.lat << " " << r.lon << " came back as " << p[0] / Degree << " " << p[1] / Degree;
    EXPECT_EQ(p[2], 7.5);
  }
}

TEST_P(ProjectionReference, ForwardThenInverseReturnsThePoint) {
  const ReferenceCase& c = GetParam();
  CompiledProjection forward(c.operands, TokLatlong, c.a, c.f);
  CompiledProjection inverse(c.operands, TokPlan, c.a, c.f);
  ASSERT_TRUE(forward.ok && inverse.ok);
  for (const ReferencePoint& r : c.points) {
    const double lat = r.lat * Degree;
    const double lon = r.lon * Degree;
    double p[3] = {lat, lon, 0};
    forward.Run(p);
    inverse.Run(p);
    EXPECT_NEAR(p[0], lat, RoundTripRadians) << r.lat << " " << r.lon;
    if (std::fabs(r.lat) != 90) {  // the pole has no longitude
      EXPECT_NEAR(p[1], lon, RoundTripRadians) << r.lat << " " << r.lon;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Proj, ProjectionReference, testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
