#include "engine/chain.h"

#include <gtest/gtest.h>

#include <vector>

#include "ruvize_error_codes.h"
#include "support/compile.h"

namespace {

std::vector<double> Transform(const std::string& description, std::vector<double> points) {
  TransformationPtr t = CompileText(description);
  EXPECT_EQ(t->errorCode, ErrNone) << t->errorContext;
  t->ops->Compute(t.get(), static_cast<int32_t>(points.size() / 3), points.data(), points.data());
  return points;
}

TEST(RunChain, XysubShiftsXAndYOnly) {
  EXPECT_EQ(Transform("FSYSTEM A/ XYSUB 1000 2000/ SLUT/", {1, 2, 3, 4, 5, 6, -7, -8, -9}),
            (std::vector<double>{1001, 2002, 3, 1004, 2005, 6, 993, 1992, -9}));
}

TEST(RunChain, TargetXysubIsSubtractedLastEvenBeforeLaterSteps) {
  // The intermediate shift stands after the target block but runs first.
  EXPECT_EQ(Transform("FSYSTEM A/ TSYSTEM B/ XYSUB 1 2/ XYSUB 1000 2000/ SYSTEM C/ XYSUB 10 20/ SLUT/",
                {0, 0, 0}),
            (std::vector<double>{-990, -1980, 0}));
}

TEST(RunChain, ZeroXysubAppendsNothing) {
  TransformationPtr t = CompileText("FSYSTEM A/ XYSUB 0 0/ TSYSTEM B/ XYSUB 0 0/ SLUT/");
  EXPECT_EQ(t->errorCode, ErrNone);
  EXPECT_EQ(t->ops->HasSteps(t.get()), 0);
}

TEST(RunChain, ReturnRestoresWhatStackSavedForEveryPoint) {
  // The shift changes x and y; RETURN gives back each point's own y.
  EXPECT_EQ(Transform("FSYSTEM A/ STACK H Y/ XYSUB 5 5/ RETURN H Y/ SLUT/", {1, 2, 3, 10, 20, 30}),
            (std::vector<double>{6, 2, 3, 15, 20, 30}));
}

TEST(RunChain, ReturnFindsTheLatestStackOfItsName) {
  EXPECT_EQ(Transform("FSYSTEM A/ STACK H X/ XYSUB 1 0/ RETURN H X/ XYSUB 10 0/ STACK H X/"
                " XYSUB 100 0/ RETURN H X/ SLUT/",
                {0, 0, 0}),
            (std::vector<double>{10, 0, 0}));
}

// Each STACK takes room in the call's scratch, so that many of them shrink
// the block; every point still gets back what was saved for it.
TEST(RunChain, ManyStacksEachRestoreTheirOwnPoint) {
  std::string description = "FSYSTEM A/ ";
  for (int i = 0; i < 300; ++i) description += "STACK S" + std::to_string(i) + " X/ XYSUB 1 0/ ";
  description += "RETURN S150 X/ SLUT/";
  std::vector<double> points;
  for (int i = 0; i < 1000; ++i) points.insert(points.end(), {1.0 * i, 2.0 * i, 0});
  const std::vector<double> results = Transform(description, points);
  ASSERT_EQ(results.size(), points.size());
  for (int i = 0; i < 1000; ++i) EXPECT_EQ(results[3 * i], i + 150.0) << i;
}

// The scratch holds a lane group for each of 512 STACKs and no more.
TEST(RunChain, StacksBeyondTheScratchFailAsMemory) {
  for (int stacks : {512, 513}) {
    std::string description = "FSYSTEM A/ ";
    for (int i = 0; i < stacks; ++i) description += "STACK S X/ ";
    TransformationPtr t = CompileText(description + "RETURN S X/ SLUT/");
    EXPECT_EQ(t->errorCode, stacks == 512 ? ErrNone : ErrNoMemory) << stacks;
  }
}

TEST(RunChain, ComponentOrderDoesNotMatter) {
  EXPECT_EQ(Transform("FSYSTEM A/ STACK H X Z X/ XYSUB 1 1/ RETURN H Z X/ SLUT/", {1, 2, 3}),
            (std::vector<double>{1, 3, 3}));
}

TEST(RunChain, NothingHappensForCountZeroOrLess) {
  TransformationPtr t = CompileText("FSYSTEM A/ XYSUB 1 1/ SLUT/");
  double p[3] = {1, 2, 3};
  t->ops->Compute(t.get(), 0, p, p);
  t->ops->Compute(t.get(), -5, p, p);
  EXPECT_EQ(p[0], 1);
  EXPECT_EQ(p[1], 2);
}

TEST(RunChain, SeparateOutputReceivesTheResultsAndInputStays) {
  TransformationPtr t = CompileText("FSYSTEM A/ XYSUB 1 1/ SLUT/");
  double in[3] = {1, 2, 3};
  double out[3] = {};
  t->ops->Compute(t.get(), 1, in, out);
  EXPECT_EQ(out[0], 2);
  EXPECT_EQ(out[2], 3);
  EXPECT_EQ(in[0], 1);
}

TEST(WrapLongitude, AddsOrTakesAtMostOneTurn) {
  EXPECT_EQ(WrapLongitude(3.2), 3.2 - 6.283185307179586);
  EXPECT_EQ(WrapLongitude(3.141592653589793), 3.141592653589793);
  EXPECT_EQ(WrapLongitude(-3.141592653589793), -3.141592653589793);
  EXPECT_EQ(WrapLongitude(-3.2), -3.2 + 6.283185307179586);
  EXPECT_EQ(WrapLongitude(10.0), 10.0 - 6.283185307179586);
}

}  // namespace
