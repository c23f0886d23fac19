#include "compiler/driver.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/error_codes.h"
#include "support/compile.h"
#include "support/temp_dir.h"

namespace {

struct FailureCase {
  const char* name;
  std::string text;
  int32_t code;
  std::string context;
};

class CompileFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(CompileFailure, ReportsCodeAndCompactedStatement) {
  TransformationPtr t = CompileText(GetParam().text);
  EXPECT_EQ(t->ops->ErrorCode(t.get()), GetParam().code);
  char context[81];
  EXPECT_EQ(std::string(t->ops->ErrorContext(t.get(), context)), GetParam().context);
}

INSTANTIATE_TEST_SUITE_P(
    Statements, CompileFailure,
    testing::Values(
        FailureCase{"UnknownWord", "FSYSTEM A/ FOO 1 /SLUT/", ErrBadKeyword, "FOO 1"},
        FailureCase{"OperandWordAsStatement", "FSYSTEM A/ GAUSS 1/SLUT/", ErrBadKeyword, "GAUSS 1"},
        FailureCase{"ContextIsCompacted", "FSYSTEM A/ FOO  1 /* why\n 2/SLUT/", ErrBadKeyword,
                    "FOO 1 2"},
        FailureCase{"PlanWithoutUnit", "FSYSTEM A/ PLAN/SLUT/", ErrBadEnd, "PLAN"},
        FailureCase{"PlanWithTwoWords", "FSYSTEM A/ PLAN METER X/SLUT/", ErrBadEnd,
                    "PLAN METER X"},
        FailureCase{"PlanWithNonKeyword", "FSYSTEM A/ PLAN FEET/SLUT/", ErrBadKeyword,
                    "PLAN FEET"},
        FailureCase{"HtypWithOneWord", "FSYSTEM A/ HTYP NORMAL/SLUT/", ErrBadEnd, "HTYP NORMAL"},
        FailureCase{"AreaWithFiveNumbers", "AREA 1 2 3 4 5/SLUT/", ErrBadEnd, "AREA 1 2 3 4 5"},
        FailureCase{"ResidualWithOperand", "RESIDUAL 1/SLUT/", ErrBadEnd, "RESIDUAL 1"},
        FailureCase{"XysubWithOneNumber", "FSYSTEM A/ XYSUB 1/SLUT/", ErrBadEnd, "XYSUB 1"},
        FailureCase{"BlockStatementBeforeAnyBlock", "PLAN METER/SLUT/", ErrBadKeyword,
                    "PLAN METER"},
        FailureCase{"NoEndStatement", "FSYSTEM A/TSYSTEM B/", ErrBadEnd, ""},
        FailureCase{"OnlyComments", "/* nothing here\n", ErrBadEnd, ""},
        FailureCase{"OnlySlashes", "////", ErrBadEnd, ""},
        FailureCase{"EndMarkerNeedsRoom", "TFFIL/", ErrBadEnd, ""},
        FailureCase{"LongStatementCutTo80", "FOO " + std::string(100, 'x') + "/SLUT/",
                    ErrBadKeyword, "FOO " + std::string(76, 'x')},
        FailureCase{"SixteenCharacterKeyword", "LAMBERTAZEQAREAX/SLUT/", ErrBadKeyword,
                    "LAMBERTAZEQAREAX"},
        FailureCase{"NulByteInsideFile", std::string("FSYSTEM A\0B/SLUT/", 17), ErrBadKeyword,
                    "B"},
        FailureCase{"EightBitWord", "\xe5\xe4\xf6/SLUT/", ErrBadKeyword, "\xe5\xe4\xf6"},
        FailureCase{"StackWithoutComponents", "STACK H/SLUT/", ErrBadEnd, "STACK H"},
        FailureCase{"StackWithoutName", "STACK/SLUT/", ErrBadEnd, "STACK"},
        FailureCase{"StackWithBadComponent", "STACK H Q/SLUT/", ErrBadKeyword, "STACK H Q"},
        FailureCase{"StackWithOperandKeyword", "STACK H PLAN/SLUT/", ErrBadKeyword,
                    "STACK H PLAN"},
        FailureCase{"ReturnWithoutStack", "RETURN H Z/SLUT/", ErrNoStackName, "RETURN H Z"},
        FailureCase{"ReturnNamesDifferByCase", "STACK h Z/RETURN H Z/SLUT/", ErrNoStackName,
                    "RETURN H Z"},
        FailureCase{"ReturnOtherComponents", "STACK H X Z/RETURN H Z/SLUT/", ErrNotStacked,
                    "RETURN H Z"},
        FailureCase{"GeocartWithoutEllipsoid", "GEOCART/SLUT/", ErrNoEllipsoid, "GEOCART"},
        FailureCase{"CartgeoWithOperand", "CARTGEO X/SLUT/", ErrNoEllipsoid, "CARTGEO X"}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST(CompileDescription, MissingFileGives102WithThePath) {
  TempDir dir;
  std::string path = dir.File("absent.txt");
  Transformation* raw = CreateTransformation();
  TransformationPtr t(raw);
  t->ops->Load(raw, path.c_str(), "");
  EXPECT_EQ(t->ops->ErrorCode(raw), ErrDescriptionUnreadable);
  char context[81];
  EXPECT_EQ(std::string(t->ops->ErrorContext(raw, context)), path.substr(0, 80));
}

TEST(CompileDescription, DirectoryCountsAsUnreadableFile) {
  TempDir dir;
  TransformationPtr t(CreateTransformation());
  t->ops->Load(t.get(), dir.path().c_str(), "");
  EXPECT_EQ(t->ops->ErrorCode(t.get()), ErrDescriptionUnreadable);
  t->ops->Load(t.get(), "", "");
  EXPECT_EQ(t->ops->ErrorCode(t.get()), ErrDescriptionUnreadable);
}

TEST(CompileDescription, DeclarationsOnlyGiveAnEmptyChain) {
  TransformationPtr t = CompileText("FSYSTEM A/ TSYSTEM B/ SLUT/");
  EXPECT_EQ(t->ops->ErrorCode(t.get()), ErrNone);
  EXPECT_EQ(t->ops->HasSteps(t.get()), 0);
  double points[6] = {1, 2, 3, 4, 5, 6};
  t->ops->Compute(t.get(), 2, points, points);
  EXPECT_EQ(points[0], 1);
  EXPECT_EQ(points[5], 6);
}

TEST(CompileDescription, RecordsTheDeclarations) {
  TransformationPtr t = CompileText(
      "FSYSTEM Grid A 2.5 V/ LATLONG DEG/ HTYP ELLIPSOID METER/"
      "TSYSTEM " + std::string(40, 'N') + "/ PLAN GAUSS/"
      "SYSTEM Mid/ CART METER/ AREA 1 2/ GRUNDMEDELFEL 0.5 7/ RESIDUAL/ TFFIL any thing/ SLUT/");
  ASSERT_EQ(t->errorCode, ErrNone);
  EXPECT_STREQ(t->systemName[BlockSource], "Grid A 2.5 V");
  EXPECT_EQ(std::string(t->systemName[BlockTarget]), std::string(32, 'N'));
  EXPECT_STREQ(t->systemName[BlockIntermediate], "Mid");
  EXPECT_EQ(t->systemType[BlockSource], TokLatlong);
  EXPECT_EQ(t->systemUnit[BlockSource], TokDeg);
  EXPECT_EQ(t->heightType[BlockSource], TokEllipsoid);
  EXPECT_EQ(t->systemType[BlockTarget], TokPlan);
  EXPECT_EQ(t->systemUnit[BlockTarget], TokGauss);  // any keyword is a unit
  EXPECT_EQ(t->systemType[BlockIntermediate], TokCart);
  EXPECT_EQ(t->area[0], 1.0);
  EXPECT_EQ(t->area[1], 2.0);
  EXPECT_EQ(t->area[2], 0.0);
  EXPECT_EQ(t->grundmedelfel, 0.5);
  EXPECT_EQ(t->grundmedelfelInteger, 7);
  EXPECT_EQ(t->ellipsoidA, -1.0);
}

TEST(CompileDescription, StatementsAfterTheEndAreNeverRead) {
  TransformationPtr t = CompileText("FSYSTEM A/ SLUT/ FOO BAR/");
  EXPECT_EQ(t->errorCode, ErrNone);
}

TEST(CompileDescription, EndMarkerStandsInForAMissingSlut) {
  TransformationPtr t = CompileText("FSYSTEM A/\n\n\n\n\n");
  EXPECT_EQ(t->errorCode, ErrNone);
}

TEST(CompileDescription, FinalSlutWithoutSlashOrLineEnd) {
  TransformationPtr t = CompileText("FSYSTEM A/ SLUT");
  EXPECT_EQ(t->errorCode, ErrNone);
}

TEST(CompileDescription, HugeStatementFailsCleanly) {
  TransformationPtr t = CompileText("FSYSTEM A/ XYSUB 1 " + std::string(100000, '2') + " 3/SLUT/");
  EXPECT_EQ(t->errorCode, ErrBadEnd);
  EXPECT_EQ(std::strlen(t->errorContext), 80u);
}

TEST(CompileDescription, ReloadReplacesTheChain) {
  TempDir dir;
  std::string first = dir.Write("a.txt", "FSYSTEM A/ XYSUB 1 2/ SLUT/");
  std::string second = dir.Write("b.txt", "FSYSTEM A/ SLUT/");
  TransformationPtr t(CreateTransformation());
  t->ops->Load(t.get(), first.c_str(), "");
  EXPECT_EQ(t->ops->HasSteps(t.get()), 1);
  t->ops->Load(t.get(), second.c_str(), "");
  EXPECT_EQ(t->ops->HasSteps(t.get()), 0);
}

}  // namespace
