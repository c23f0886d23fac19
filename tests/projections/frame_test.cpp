#include "compiler/projection_statement.h"
#include "projections/frame.h"

#include <gtest/gtest.h>

#include <string>

#include "ruvize_error_codes.h"
#include "platform/heap_faults.h"
#include "projections/gauss.h"
#include "support/compile.h"
#include "support/projection_statement.h"

namespace {

const std::string National = "GAUSS G 15 0 0 DEG 0 500000 0.9996";
const std::string Local = " G 16 30 0 DEG 0 150000 1";

struct DirectionCase {
  int32_t runningType;
  int32_t stepType;
  int32_t after;
};

class ProjectionDirection : public testing::TestWithParam<DirectionCase> {};

TEST_P(ProjectionDirection, FollowsTheRunningType) {
  CompiledProjection p(National, GetParam().runningType);
  ASSERT_EQ(p.ok, 1) << p.error;
  ASSERT_NE(p.chain, nullptr);
  EXPECT_EQ(p.chain->type, GetParam().stepType);
  EXPECT_EQ(p.chain->next, nullptr);
  EXPECT_EQ(p.second, nullptr);
  EXPECT_EQ(p.runningType, GetParam().after);
  EXPECT_EQ(p.text.c_str()[p.cursor], '\0');
}

INSTANTIATE_TEST_SUITE_P(RunningTypes, ProjectionDirection,
                         testing::Values(DirectionCase{TokLatlong, StepGaussForward, TokPlan},
                                         DirectionCase{TokPlan, StepGaussInverse, TokLatlong},
                                         DirectionCase{TokCart, StepGaussInverse, TokLatlong}));

struct FailureCase {
  const char* name;
  std::string text;
  int32_t runningType;
  int32_t error;
  bool stepLinked;  // a step linked before the failure stays in the chain
};

class ProjectionFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(ProjectionFailure, ReportsTheCode) {
  CompiledProjection p(GetParam().text, GetParam().runningType);
  EXPECT_EQ(p.ok, 0);
  EXPECT_EQ(p.error, GetParam().error);
  EXPECT_EQ(p.chain != nullptr, GetParam().stepLinked);
}

INSTANTIATE_TEST_SUITE_P(
    Statements, ProjectionFailure,
    testing::Values(
        FailureCase{"NoProjection", "", TokLatlong, ErrBadEnd, false},
        // The direction comes from the running type, never from the statement.
        FailureCase{"InversIsNoProjection", "INVERS " + National, TokPlan, ErrBadKeyword, false},
        FailureCase{"OtherKeyword", "PLAN G 15 DEG 0 0 1", TokPlan, ErrBadKeyword, false},
        FailureCase{"NoKeyword", "UTM 33", TokPlan, ErrBadKeyword, false},
        FailureCase{"MeridianReference", "GAUSS X 15 0 0 DEG 0 0 1", TokPlan, ErrBadMeridian,
                    true},
        FailureCase{"DecimalDegrees", "GAUSS G 15 DPT 0 0 1", TokPlan, ErrBadAngleUnit, true},
        FailureCase{"DecimalMinutes", "GAUSS G 1500 DMP 0 0 1", TokPlan, ErrBadAngleUnit, true},
        FailureCase{"NoFalseEasting", "GAUSS G 15 0 0 DEG 0", TokPlan, ErrBadEnd, true},
        FailureCase{"NoScale", "GAUSS G 15 0 0 DEG 0 500000", TokPlan, ErrBadEnd, true},
        FailureCase{"ZeroScale", "GAUSS G 15 0 0 DEG 0 500000 0", TokPlan, ErrZeroDivisor, true},
        FailureCase{"SecondZoneAfterForward", National + Local, TokLatlong, ErrSystemNotPlan,
                    true},
        FailureCase{"SecondZoneCut", National + " G 16 30 0 DEG 0", TokPlan, ErrBadEnd, true}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST(CompileProjection, NeedsAnEllipsoid) {
  CompiledProjection p(National, TokLatlong, -1.0, -1.0);
  EXPECT_EQ(p.ok, 0);
  EXPECT_EQ(p.error, ErrNoEllipsoid);
  EXPECT_EQ(p.chain, nullptr);
}

TEST(CompileProjection, DriverHandsItThePROJStatement) {
  TransformationPtr t = CompileText("FSYSTEM A/ LATLONG DEG/ PROJ GAUSS G 15 DEG 0 0 1/ SLUT/");
  EXPECT_EQ(t->ops->ErrorCode(t.get()), ErrNoEllipsoid);
  char context[81];
  EXPECT_STREQ(t->ops->ErrorContext(t.get(), context), "PROJ GAUSS G 15 DEG 0 0 1");
}

TEST(CompileProjection, TwoZonesMakeAnInverseAndAForwardStep) {
  CompiledProjection p(National + Local, TokPlan);
  ASSERT_EQ(p.ok, 1) << p.error;
  auto* first = static_cast<const GaussStep*>(p.chain);
  ASSERT_NE(first, nullptr);
  ASSERT_EQ(p.second, first->next);
  auto* second = static_cast<const GaussStep*>(p.second);
  EXPECT_EQ(first->type, StepGaussInverse);
  EXPECT_EQ(second->type, StepGaussForward);
  EXPECT_EQ(second->next, nullptr);
  EXPECT_EQ(first->origin.centralMeridian, 0.0);
  EXPECT_EQ(second->origin.centralMeridian, DmsToRadians(163000) - DmsToRadians(150000));
  EXPECT_EQ(first->origin.falseEasting, 500000.0);
  EXPECT_EQ(second->origin.falseEasting, 150000.0);
  EXPECT_EQ(p.runningType, TokPlan);
}

TEST(CompileProjection, EitherZoneStepOutOfMemoryGives103) {
  if (!kHeapFaultInjection) GTEST_SKIP() << "built without fault injection";
  for (long n : {1, 2}) {
    FailAllocationAfter(n);
    CompiledProjection p(National + Local, TokPlan);
    FailAllocationAfter(-1);
    EXPECT_EQ(p.ok, 0) << n;
    EXPECT_EQ(p.error, ErrNoMemory) << n;
    EXPECT_EQ(p.chain != nullptr, n == 2);
  }
}

}  // namespace
