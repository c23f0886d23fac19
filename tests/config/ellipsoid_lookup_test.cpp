#include "config/ellipsoid_lookup.h"

#include <gtest/gtest.h>

#include <string>

#include "ruvize_error_codes.h"
#include "support/compile.h"
#include "support/temp_dir.h"

namespace {

// The lines are chosen so that each quirk of the name search shows: XELLA
// stands before ELLA, the group line would match if it were not a comment,
// and the last line has no line end.
constexpr char EllipsoidFile[] =
    "/* GROUP 1 2\r\n"
    "XELLA 6378388 297\r\n"
    "ELLA 6378137 298.257222101\r\n"
    "lower 6377563.396 299.3249646\r\n"
    "TABBED\t6377397.155 299.1528128\r\n"
    "COMMENTED 6377397.155 299.1528128 /* Bessel\r\n"
    "FLAT 6378137 -3\r\n"
    "LAST 6378160 298.25";

struct LookupCase {
  const char* name;
  std::string operands;  // the statement after ELLIPSOID
  int32_t code;
  double a;
  double inverseFlattening;  // 0 for a sphere
};

class EllipsoidStatement : public testing::TestWithParam<LookupCase> {
 protected:
  TempDir dir;
  std::string file = dir.Write("ELLIPS.TXT", EllipsoidFile);
};

TEST_P(EllipsoidStatement, SetsTheCurrentEllipsoidOrFails) {
  const LookupCase& c = GetParam();
  TransformationPtr t = CompileText("ELLIPSOID " + c.operands + "/SLUT/", file);
  ASSERT_EQ(t->errorCode, c.code);
  if (c.code != ErrNone) {
    EXPECT_EQ(t->ellipsoidA, -1.0);
    EXPECT_EQ(t->ellipsoidF, -1.0);
    return;
  }
  EXPECT_EQ(t->ellipsoidA, c.a);
  EXPECT_EQ(t->ellipsoidF, c.inverseFlattening == 0.0 ? 0.0 : 1.0 / c.inverseFlattening);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EllipsoidStatement,
    testing::Values(
        LookupCase{"Values", "6378137 298.257222101", ErrNone, 6378137, 298.257222101},
        LookupCase{"ValuesOfASphere", "6378137 0", ErrNone, 6378137, 0},
        LookupCase{"AxisAloneIsASphere", "6371000", ErrNone, 6371000, 0},
        LookupCase{"FieldsAfterTheValuesBelongToTheStatement", "6378137 298.257222101 X",
                   ErrNone, 6378137, 298.257222101},
        LookupCase{"ZeroAxis", "0 298", ErrZeroAxis, 0, 0},
        LookupCase{"NegativeInverseFlattening", "6378137 -1", ErrZeroAxis, 0, 0},
        LookupCase{"InfiniteAxis", "1e999 298", ErrZeroAxis, 0, 0},
        LookupCase{"NameIsUpperCased", "xella", ErrNone, 6378388, 297},
        LookupCase{"BlanksInTheNameAreDropped", "x ell a", ErrNone, 6378388, 297},
        // ELLA first stands, followed by a blank, at the end of XELLA.
        LookupCase{"FirstPlaceWinsInsideALongerName", "ELLA", ErrNone, 6378388, 297},
        LookupCase{"LowerCaseInTheFileIsNotFound", "lower", ErrNoEllipsoid, 0, 0},
        LookupCase{"TabAfterTheNameIsNotFound", "TABBED", ErrNoEllipsoid, 0, 0},
        LookupCase{"GroupLinesAreComments", "GROUP", ErrNoEllipsoid, 0, 0},
        LookupCase{"CommentAfterTheValues", "COMMENTED", ErrNone, 6377397.155, 299.1528128},
        LookupCase{"BadValuesInTheFile", "FLAT", ErrZeroAxis, 0, 0},
        LookupCase{"LastLineWithoutLineEndKeepsItsLastDigit", "LAST", ErrNone, 6378160,
                   298.25},
        LookupCase{"UnknownName", "NONE", ErrNoEllipsoid, 0, 0},
        LookupCase{"NoOperand", "", ErrNoEllipsoid, 0, 0},
        LookupCase{"LongestRestIsLookedUp", std::string(83, 'N'), ErrNoEllipsoid, 0, 0},
        LookupCase{"LongerRestIsRefused", std::string(84, 'N'), ErrBadEnd, 0, 0}),
    [](const testing::TestParamInfo<LookupCase>& info) { return std::string(info.param.name); });

TEST(EllipsoidStatement, ValuesNeedNoFile) {
  TransformationPtr t = CompileText("ELLIPSOID 6378388 297/SLUT/", "/nonexistent/ELLIPS.TXT");
  EXPECT_EQ(t->errorCode, ErrNone);
  EXPECT_EQ(t->ellipsoidA, 6378388.0);
}

TEST(EllipsoidStatement, FileThatCannotBeOpenedGives101) {
  TempDir dir;
  for (const std::string& path : {dir.File("absent.txt"), dir.path()}) {
    TransformationPtr t = CompileText("ELLIPSOID ELLA/SLUT/", path);
    EXPECT_EQ(t->errorCode, ErrEllipsoidFileUnreadable) << path;
  }
}

TEST(EllipsoidStatement, EmptyFileHoldsNoEntry) {
  TempDir dir;
  TransformationPtr t = CompileText("ELLIPSOID ELLA/SLUT/", dir.Write("E.TXT", ""));
  EXPECT_EQ(t->errorCode, ErrNoEllipsoid);
}

}  // namespace
