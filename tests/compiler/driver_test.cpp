#include "compiler/driver.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ruvize_error_codes.h"
#include "support/compile.h"
#include "support/temp_dir.h"

namespace {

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
