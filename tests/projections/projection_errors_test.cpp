// The statements of the conic, cylindrical and azimuthal projections that
// must not compile: missing operands, and parameters that would give every
// point NaN or an infinity.
#include <gtest/gtest.h>

#include <string>

#include "common/error_codes.h"
#include "reading/keywords.h"
#include "support/projection_statement.h"

namespace {

struct FailureCase {
  const char* name;
  const char* text;
  int32_t error;
};

class ProjectionOperandFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(ProjectionOperandFailure, FailsInBothDirections) {
  for (int32_t running : {TokLatlong, TokPlan}) {
    CompiledProjection p(GetParam().text, running);
    EXPECT_EQ(p.ok, 0) << running;
    EXPECT_EQ(p.error, GetParam().error) << running;
    EXPECT_NE(p.chain, nullptr) << "the step is linked before its operands are read";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Statements, ProjectionOperandFailure,
    testing::Values(
        FailureCase{"LambertNoParallel", "LAMBERT G 15 0 0 DEG 57 0 0 DEG", ErrBadEnd},
        FailureCase{"LambertParallelUnit", "LAMBERT G 15 0 0 DEG 57 0 0 DEG 57 DPT",
                    ErrBadAngleUnit},
        // The cone constant is the sine of the parallel: 0 on the equator.
        FailureCase{"LambertEquator", "LAMBERT G 15 0 0 DEG 0 DEG 0 DEG", ErrZeroDivisor},
        // Two parallels with the same m and t give 0/0 for the cone constant.
        FailureCase{"LambertEqualParallels",
                    "LAMBERT G 15 0 0 DEG 57 0 0 DEG 57 0 0 DEG 57 0 0 DEG", ErrZeroDivisor},
        FailureCase{"LambertMirroredParallels",
                    "LAMBERT G 15 0 0 DEG 0 DEG 30 0 0 DEG -30 0 0 DEG", ErrZeroDivisor},
        FailureCase{"MercatorNoTrueScale", "MERCATOR G 0 DEG 0 DEG 1", ErrBadEnd},
        FailureCase{"MercatorZeroScale", "MERCATOR G 0 DEG 0 DEG 0 0 DEG", ErrZeroDivisor},
        FailureCase{"ObliqueMercatorNoScale", "OBLIQUEMERCATOR A 30 0 0 DEG 45 0 0 DEG 10 0 0 DEG",
                    ErrBadEnd},
        FailureCase{"ObliqueMercatorZeroScale",
                    "OBLIQUEMERCATOR A 30 0 0 DEG 45 0 0 DEG 10 0 0 DEG 0", ErrZeroDivisor},
        // The two-point form's fifth angle is missing: k0 is read as an angle.
        FailureCase{"ObliqueMercatorTwoPointCut",
                    "OBLIQUEMERCATOR 57 0 0 DEG 55 0 0 DEG 10 0 0 DEG 59 0 0 DEG 0.9999",
                    ErrBadEnd},
        // Two identical points fix no central line.
        FailureCase{"ObliqueMercatorSamePoint",
                    "OBLIQUEMERCATOR 45 0 0 DEG 45 0 0 DEG 0 DEG 45 0 0 DEG 0 DEG 1", ErrNoInverse},
        // A line through these points would need sin αc = D sin γ0 above 1.
        FailureCase{"ObliqueMercatorNoAzimuth",
                    "OBLIQUEMERCATOR 60 0 0 DEG 30 0 0 DEG 0 DEG 31 0 0 DEG 80 0 0 DEG 1",
                    ErrNoInverse},
        FailureCase{"StereoNoScale", "STEREOGR G 5 0 0 DEG 52 0 0 DEG", ErrBadEnd},
        FailureCase{"StereoZeroScale", "STEREOGR G 5 0 0 DEG 52 0 0 DEG 0", ErrZeroDivisor},
        FailureCase{"StereoTrueScaleUnit", "STEREOGR G 0 DEG 90 0 0 DEG 1 70 DMP", ErrBadAngleUnit},
        FailureCase{"EqualAreaNoOrigin", "LAMBERTAZEQAREA G 10 0 0 DEG", ErrBadEnd},
        FailureCase{"EqualAreaMeridian", "LAMBERTAZEQAREA X 10 0 0 DEG 52 0 0 DEG",
                    ErrBadMeridian}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

}  // namespace
