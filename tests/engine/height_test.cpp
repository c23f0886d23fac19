#include "steps/height.h"

#include <gtest/gtest.h>

#include <string>

#include "support/compile.h"
#include "support/run_description.h"

namespace {

struct HeightCase {
  const char* name;
  const char* statements;
  double h, hOut;
};

class HeightStep : public testing::TestWithParam<HeightCase> {};

TEST_P(HeightStep, SetsOrMapsOnlyTheHeight) {
  const HeightCase& c = GetParam();
  auto p = RunDescription(std::string("FSYSTEM A/ ") + c.statements + "/ SLUT/", {1.5, -2.5, c.h});
  ASSERT_EQ(p.size(), 3u);
  EXPECT_EQ(p[0], 1.5);
  EXPECT_EQ(p[1], -2.5);
  EXPECT_EQ(p[2], c.hOut);
}

INSTANTIATE_TEST_SUITE_P(
    Statements, HeightStep,
    testing::Values(HeightCase{"SetZero", "HTRANS NORMAL 0", 42, 0},
                    HeightCase{"SetValue", "HTRANS ELLIPSOID 125.5", 42, 125.5},
                    HeightCase{"Undefined", "HTRANS NORMAL ODEF", 42, 2.2250738585072014e-308},
                    HeightCase{"OtherKeywordKeepsHeight", "HTRANS NORMAL METER", 42, 42},
                    // The step after a statement that appended none is still linked.
                    HeightCase{"StepAfterOtherKeyword",
                               "HTRANS NORMAL METER/ FORMEL HTRANS 2-PAR 1 1", 42, 43},
                    HeightCase{"Formula", "FORMEL HTRANS 2-PAR 10 2", 5, 20},
                    HeightCase{"InverseFormula", "FORMEL HTRANS INVERS 2-PAR 10 2", 20, 5},
                    HeightCase{"ZeroFactor", "FORMEL HTRANS 2-PAR 10 0", 5, 10}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HeightStatement, OtherKeywordAppendsNoStep) {
  TransformationPtr t = CompileText("FSYSTEM A/ HTRANS NORMAL METER/ SLUT/");
  EXPECT_EQ(t->ops->HasSteps(t.get()), 0);
}

}  // namespace
