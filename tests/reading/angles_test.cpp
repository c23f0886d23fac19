#include "reading/angles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "ruvize_error_codes.h"
#include "reading/keywords.h"

namespace {

constexpr double Second = 4.84813681109536e-06;

using Reader = int (*)(const char*, int*, double*, int32_t*, CompileNotes*);

struct AngleCase {
  const char* text;
  double expected;  // radians, exact
  int32_t error;    // ErrNone for success
  const char* rest = "";  // what follows the group
  Reader read = ReadAngle;
};

class ReadAngleCase : public testing::TestWithParam<AngleCase> {};

TEST_P(ReadAngleCase, ReadsTheGroup) {
  const AngleCase& c = GetParam();
  int cursor = 0;
  double angle = 0.0;
  int32_t error = ErrNone;
  int ok = c.read(c.text, &cursor, &angle, &error, nullptr);
  if (c.error != ErrNone) {
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(error, c.error);
    return;
  }
  ASSERT_EQ(ok, 1) << "error " << error;
  EXPECT_EQ(angle, c.expected);
  EXPECT_STREQ(c.text + cursor, c.rest);
}

INSTANTIATE_TEST_SUITE_P(
    Groups, ReadAngleCase,
    testing::Values(
        AngleCase{"15 30 12.5 DEG", 55812.5 * Second, ErrNone},
        AngleCase{"1530 12.5 DEG", 55812.5 * Second, ErrNone},
        AngleCase{"153012.5 DEG", 55812.5 * Second, ErrNone},
        // One field in DEG is packed DDMMSS: these are seconds.
        AngleCase{"15 DEG", 15 * Second, ErrNone},
        AngleCase{"15 0 0 DEG", 54000 * Second, ErrNone},
        AngleCase{"150000 DEG", 54000 * Second, ErrNone},
        AngleCase{"157000 DEG", 58200 * Second, ErrNone},
        // The sign of the first field alone: -1500+30 minutes, i.e. −(14°70′).
        AngleCase{"-15 30 0 DEG", -54600 * Second, ErrNone},
        AngleCase{"-153000 DEG", -55800 * Second, ErrNone},
        AngleCase{"-15 -30 0 DEG", -55800 * Second, ErrNone},
        AngleCase{"DEG", 0.0, ErrNone},
        AngleCase{"90 0 0 DEG", 1.5707963267948966, ErrNone},
        AngleCase{"100 GON", 1.570796326794897, ErrNone},
        AngleCase{"100 Gon", 1.570796326794897, ErrNone},
        AngleCase{"3600 SEC", 3600 * Second, ErrNone},
        AngleCase{"15 0 0 deg 0 100", 54000 * Second, ErrNone, "0 100"},
        AngleCase{"15DEG DEG", 15 * Second, ErrNone},
        AngleCase{"15DEG", 0.0, ErrBadEnd},
        AngleCase{"", 0.0, ErrBadEnd},
        AngleCase{"15 30", 0.0, ErrBadEnd},
        AngleCase{"15 DPT", 0.0, ErrBadAngleUnit},
        AngleCase{"1530.2 DMP", 0.0, ErrBadAngleUnit},
        AngleCase{"15 METER", 0.0, ErrBadAngleUnit},
        AngleCase{"15 FOO", 0.0, ErrBadKeyword},
        AngleCase{"1 2 3 4 DEG", 0.0, ErrBadKeyword}));

AngleCase Meridian(const char* text, double expected, int32_t error) {
  return AngleCase{text, expected, error, "", ReadMeridian};
}

INSTANTIATE_TEST_SUITE_P(
    Meridians, ReadAngleCase,
    testing::Values(Meridian("G 15 0 0 DEG", 54000 * Second, ErrNone),
                    Meridian("G 0 DEG", 0.0, ErrNone),
                    Meridian("S 0 DEG", DmsToRadians(180329.8), ErrNone),
                    Meridian("s 100 GON", 1.570796326794897 + DmsToRadians(180329.8), ErrNone),
                    Meridian("X 15 DEG", 0.0, ErrBadMeridian),
                    Meridian("DEG 15 DEG", 0.0, ErrBadMeridian),
                    Meridian("Q 15 DEG", 0.0, ErrBadKeyword),
                    Meridian("", 0.0, ErrBadEnd),
                    Meridian("G", 0.0, ErrBadEnd),
                    Meridian("G 15 DPT", 0.0, ErrBadAngleUnit)));

// Groups that read, but likely not as their writer meant: each kind of note
// with the field it blames, and the groups nearest them that draw none.
struct NoteCase {
  const char* text;
  std::vector<std::pair<NoteKind, int32_t>> expected;  // kind, field
  Reader read = ReadAngle;
};

class AngleNotes : public testing::TestWithParam<NoteCase> {};

TEST_P(AngleNotes, NotesWhatLikelyReadsOtherwise) {
  const NoteCase& c = GetParam();
  int cursor = 0;
  double angle = 0.0;
  int32_t error = ErrNone;
  CompileNotes notes;
  notes.statement = 7;
  ASSERT_EQ(c.read(c.text, &cursor, &angle, &error, &notes), 1) << "error " << error;
  std::vector<std::pair<NoteKind, int32_t>> got;
  for (int i = 0; i < notes.count; ++i) {
    got.emplace_back(notes.notes[i].kind, notes.notes[i].field);
    EXPECT_EQ(notes.notes[i].statement, 7);
    // The group's angle: an S meridian's offset is no part of what was written.
    if (c.read == ReadAngle) {
      EXPECT_EQ(notes.notes[i].angle, angle);
    }
  }
  EXPECT_EQ(got, c.expected);
}

using enum NoteKind;

INSTANTIATE_TEST_SUITE_P(
    Groups, AngleNotes,
    testing::Values(NoteCase{"9 DEG", {{DegreesMissing, 1}}},
                    NoteCase{"9 30 DEG", {{DegreesMissing, 1}}},
                    NoteCase{"-9 DEG", {{DegreesMissing, 1}}},
                    NoteCase{"0 DEG", {}},
                    NoteCase{"90000 DEG", {}},
                    NoteCase{"0 30 0 DEG", {}},
                    NoteCase{"153012.5 DEG", {}},
                    NoteCase{"75 DEG", {{DegreesMissing, 1}, {SixtyOrMore, 1}}},
                    NoteCase{"157000 DEG", {{SixtyOrMore, 1}}},
                    NoteCase{"1570 0 DEG", {{SixtyOrMore, 1}}},
                    NoteCase{"15 70 0 DEG", {{SixtyOrMore, 2}}},
                    NoteCase{"15 30 60 DEG", {{SixtyOrMore, 3}}},
                    // Beyond 99 a field runs into the next one's digits: 11°20'.
                    NoteCase{"10 120 0 DEG", {{SixtyOrMore, 2}}},
                    NoteCase{"15 59 59.999 DEG", {}},
                    NoteCase{"9.5 0 0 DEG", {{FractionBeforeFields, 1}}},
                    NoteCase{"9 0.5 0 DEG", {{FractionBeforeFields, 2}}},
                    NoteCase{"15 30 12.5 DEG", {}},
                    NoteCase{"-0 30 0 DEG", {{SignsDiffer, 1}}},
                    NoteCase{"-3 30 0 DEG", {{SignsDiffer, 1}}},
                    NoteCase{"3 -30 0 DEG", {{SignsDiffer, 1}}},
                    NoteCase{"-3 -30 0 DEG", {}},
                    NoteCase{"0 -30 0 DEG", {}},
                    NoteCase{"-153000 DEG", {}},
                    NoteCase{"100 50 GON", {{DecimalFieldsJoined, 1}}},
                    NoteCase{"-0 50 GON", {{DecimalFieldsJoined, 1}}},
                    NoteCase{"0.5 GON", {}},
                    NoteCase{"1 0 SEC", {{DecimalFieldsJoined, 1}}},
                    NoteCase{"9 SEC", {}},
                    // The places count the fields before the group.
                    NoteCase{"G 15 70 0 DEG", {{SixtyOrMore, 3}}, ReadMeridian},
                    NoteCase{"S 9 DEG", {{DegreesMissing, 2}}, ReadMeridian}));

TEST(AngleNotes, BeyondTheirRoomAreCounted) {
  CompileNotes notes;
  for (int i = 0; i < CompileNotesMax + 3; ++i) {
    int cursor = 0;
    double angle;
    int32_t error = ErrNone;
    ASSERT_EQ(ReadAngle("9 DEG", &cursor, &angle, &error, &notes), 1);
  }
  EXPECT_EQ(notes.count, CompileNotesMax);
  EXPECT_EQ(notes.dropped, 3);
}

TEST(DmsToRadians, ReadsPackedDegreesMinutesSeconds) {
  EXPECT_NEAR(DmsToRadians(180329.8), (18 * 3600 + 3 * 60 + 29.8) * Second, 1e-16);
  EXPECT_EQ(DmsToRadians(-0.5), -0.5 * Second);
  // Beyond 32 bits the same reading holds rather than an undefined conversion.
  EXPECT_EQ(DmsToRadians(3e9), 300000.0 * 3600 * Second);
  EXPECT_TRUE(std::isnan(DmsToRadians(NAN)));
}

TEST(AngleToRadians, UsesTheDefinedFactors) {
  EXPECT_EQ(AngleToRadians(TokDpt, 90), 1.570796326794897);
  EXPECT_EQ(AngleToRadians(TokGon, 100), 1.570796326794897);
  EXPECT_EQ(AngleToRadians(TokSec, 2), 2 * Second);
  EXPECT_EQ(AngleToRadians(TokDeg, 150000), 54000 * Second);
  EXPECT_EQ(AngleToRadians(TokMeter, 15), 0.0);
}

TEST(AngleToRadians, DmpPacksDegreesAndDecimalMinutes) {
  constexpr double Minute = 0.0002908882086657216;
  EXPECT_NEAR(AngleToRadians(TokDmp, 1530.2), 930.2 * Minute, 1e-16);
  EXPECT_NEAR(AngleToRadians(TokDmp, -1530.2), -930.2 * Minute, 1e-16);
  EXPECT_EQ(AngleToRadians(TokDmp, 45), 45 * Minute);
  EXPECT_EQ(AngleToRadians(TokDmp, 9000), 5400 * Minute);
}

}  // namespace
