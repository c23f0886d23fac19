// Complete descriptions with the conic, cylindrical and azimuthal projections:
// the driver, the ELLIPSOID statement and the chain together.
#include <gtest/gtest.h>

#include <string>

#include "common/error_codes.h"
#include "support/compile.h"

namespace {

constexpr double Degree = 0.017453292519943295;
const std::string Grs80 = "ELLIPSOID 6378137 298.257222101/ ";

struct DescriptionCase {
  const char* name;
  const char* statement;
  double lat, lon;  // degrees
  double x, y;      // PROJ's image (tests/cases/proj_reference.inc)
};

const DescriptionCase Cases[] = {
    {"Lambert", "PROJ LAMBERT G 3 0 0 DEG 46 30 0 DEG 49 0 0 DEG 44 0 0 DEG/", 51, 8,
     511597.761319744, 351523.710603560},
    {"Mercator", "PROJ MERCATOR G -9 0 0 DEG 38 0 0 DEG 1 41 0 0 DEG/", 41, -9, 325890.262126343,
     0},
    {"ObliqueMercator", "PROJ OBLIQUEMERCATOR A 53 30 0 DEG 4 0 0 DEG 115 0 0 DEG 0.99984/", 1, 110,
     110449.878893048, 39291.849498470},
    {"Stereo", "PROJ STEREOGR G -45 0 0 DEG 90 0 0 DEG 1 70 0 0 DEG/", 75, 10, -937154.779600782,
     1338395.730495702},
    {"EqualArea", "PROJ LAMBERTAZEQAREA G 10 0 0 DEG 52 0 0 DEG/", 40, -5, -1204728.324743238,
     -1278234.164204682},
};

class ProjectionDescription : public testing::TestWithParam<DescriptionCase> {};

TEST_P(ProjectionDescription, ProjectsAndComesBack) {
  const DescriptionCase& c = GetParam();
  // The second PROJ statement of the same operands is the inverse step.
  const std::string projection = c.statement;
  TransformationPtr t = CompileText("FSYSTEM A/ LATLONG DEG/ " + Grs80 + projection +
                                    " TSYSTEM B/ PLAN METER/ SLUT/");
  TransformationPtr back = CompileText("FSYSTEM A/ LATLONG DEG/ " + Grs80 + projection + " " +
                                       projection + " TSYSTEM B/ LATLONG DEG/ SLUT/");
  ASSERT_EQ(t->errorCode, ErrNone) << t->errorContext;
  ASSERT_EQ(back->errorCode, ErrNone) << back->errorContext;
  double p[3] = {c.lat * Degree, c.lon * Degree, 12.5};
  double q[3] = {c.lat * Degree, c.lon * Degree, 12.5};
  t->ops->Compute(t.get(), 1, p, p);
  back->ops->Compute(back.get(), 1, q, q);
  EXPECT_NEAR(p[0], c.x, 1e-3);
  EXPECT_NEAR(p[1], c.y, 1e-3);
  EXPECT_EQ(p[2], 12.5);
  EXPECT_NEAR(q[0], c.lat * Degree, 1e-12);
  EXPECT_NEAR(q[1], c.lon * Degree, 1e-12);
  EXPECT_EQ(q[2], 12.5);
}

INSTANTIATE_TEST_SUITE_P(Descriptions, ProjectionDescription, testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ProjectionDescription, RefusedParallelsNameTheStatement) {
  TransformationPtr t = CompileText("FSYSTEM A/ LATLONG DEG/ " + Grs80 +
                                    "PROJ LAMBERT G 15 0 0 DEG 0 DEG 0 DEG/ SLUT/");
  EXPECT_EQ(t->errorCode, ErrZeroDivisor);
  EXPECT_STREQ(t->errorContext, "PROJ LAMBERT G 15 0 0 DEG 0 DEG 0 DEG");
}

}  // namespace
