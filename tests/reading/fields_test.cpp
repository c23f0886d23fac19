#include "reading/fields.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ruvize_error_codes.h"

namespace {

struct NumberCase {
  const char* text;
  double expected;
};

TEST(ConvertNumber, ReadsDecimalNumbersWithAnyExponentLetter) {
  const NumberCase cases[] = {
      {"1.5e3", 1500.0},     {"1.5D3", 1500.0},  {"1.5d-3", 0.0015}, {"-2.25E+2", -225.0},
      {"+7", 7.0},           {"12abc", 12.0},    {"ABC", 0.0},       {"", 0.0},
      {".5", 0.5},           {"5.", 5.0},        {".", 0.0},         {"-", 0.0},
      {"1e", 1.0},           {"1e+", 1.0},       {"1D", 1.0},        {"0x10", 0.0},
      {"inf", 0.0},          {"nan", 0.0},       {"  42", 42.0},     {"3,5", 3.0},
      {"6378137", 6378137.0}, {"298.257222101", 298.257222101},
      {"1e400", HUGE_VAL},   {"-1d400", -HUGE_VAL}, {"1e-400", 0.0},
      {"0.000001e-330", 0.0},
  };
  for (const NumberCase& c : cases) {
    EXPECT_EQ(ConvertNumber(c.text), c.expected) << c.text;
  }
}

TEST(ConvertNumber, LongMantissaIsReadWhole) {
  std::string text = "0." + std::string(400, '0') + "1e401";
  EXPECT_DOUBLE_EQ(ConvertNumber(text.c_str()), 1.0);
}

TEST(ConvertInteger, StopsAtTheFirstOtherCharacter) {
  EXPECT_EQ(ConvertInteger("12.7"), 12);
  EXPECT_EQ(ConvertInteger("-5x"), -5);
  EXPECT_EQ(ConvertInteger("x5"), 0);
  EXPECT_EQ(ConvertInteger("99999999999"), INT32_MAX);
  EXPECT_EQ(ConvertInteger("-99999999999"), INT32_MIN);
}

class FieldReaders : public testing::Test {
 protected:
  int32_t error = ErrNone;
  int cursor = 0;
};

TEST_F(FieldReaders, SkipFieldMovesOverOneFieldAndItsBlank) {
  const char* st = "AB CD";
  EXPECT_EQ(SkipField(st, &cursor), 1);
  EXPECT_EQ(cursor, 3);
  EXPECT_EQ(SkipField(st, &cursor), 1);
  EXPECT_EQ(cursor, 5);
  EXPECT_EQ(SkipField(st, &cursor), 0);
  EXPECT_EQ(cursor, 5);
  EXPECT_EQ(error, ErrNone);
}

TEST_F(FieldReaders, NextWordCutsButMovesPastTheWholeField) {
  std::string field(40, 'W');
  std::string st = field + " NEXT";
  char word[33];
  ASSERT_EQ(NextWord(st.c_str(), &cursor, word, 32, &error), 1);
  EXPECT_EQ(std::string(word), std::string(32, 'W'));
  EXPECT_EQ(st.substr(cursor), "NEXT");
  ASSERT_EQ(NextWord(st.c_str(), &cursor, word, 32, &error), 1);
  EXPECT_EQ(NextWord(st.c_str(), &cursor, word, 32, &error), 0);
  EXPECT_STREQ(word, "");
  EXPECT_EQ(error, ErrBadEnd);
}

struct KeywordFieldCase {
  const char* statement;
  int ok;
  int32_t token;
  int32_t error;
};

TEST(NextKeyword, UpperCasesAndLooksUp) {
  const KeywordFieldCase cases[] = {
      {"plan", 1, TokPlan, ErrNone},
      {"Affine", 1, TokAffin, ErrNone},
      {"UNIT", 1, TokUnit, ErrNone},
      {"AFFI", 0, TokNone, ErrBadKeyword},
      {"LAMBERTAZEQAREAX", 1, TokLambertAzEqArea, ErrNone},  // cut to 15 first
      {"slut", 1, TokSlut, ErrNone},
      {"\xe5", 0, TokNone, ErrBadKeyword},
      {"", 0, TokNone, ErrBadEnd},
  };
  for (const KeywordFieldCase& c : cases) {
    int cursor = 0;
    int32_t token = -1;
    int32_t error = ErrNone;
    EXPECT_EQ(NextKeyword(c.statement, &cursor, &token, &error), c.ok) << c.statement;
    EXPECT_EQ(token, c.token) << c.statement;
    EXPECT_EQ(error, c.error) << c.statement;
  }
}

TEST_F(FieldReaders, NextNumberReadsZeroWithoutErrorForAWord) {
  double value = -1;
  EXPECT_EQ(NextNumber("ABC 1.5e3", &cursor, &value, &error), 1);
  EXPECT_EQ(value, 0.0);
  EXPECT_EQ(NextNumber("ABC 1.5e3", &cursor, &value, &error), 1);
  EXPECT_EQ(value, 1500.0);
  EXPECT_EQ(NextNumber("ABC 1.5e3", &cursor, &value, &error), 0);
  EXPECT_EQ(value, 0.0);
  EXPECT_EQ(error, ErrBadEnd);
}

TEST_F(FieldReaders, NextIntegerTruncates) {
  int32_t value = -1;
  EXPECT_EQ(NextInteger("12.7", &cursor, &value, &error), 1);
  EXPECT_EQ(value, 12);
}

TEST_F(FieldReaders, NextNumberPairWithOneNumberLeft) {
  double first = -1, second = -1;
  EXPECT_EQ(NextNumberPair("7.5", &cursor, &first, &second, &error), 0);
  EXPECT_EQ(first, 7.5);
  EXPECT_EQ(second, 0.0);
  EXPECT_EQ(error, ErrBadEnd);
}

TEST_F(FieldReaders, NextNumberPairReadsBoth) {
  double first = -1, second = -1;
  EXPECT_EQ(NextNumberPair("100 -200 X", &cursor, &first, &second, &error), 1);
  EXPECT_EQ(first, 100.0);
  EXPECT_EQ(second, -200.0);
  EXPECT_EQ(cursor, 9);
}

}  // namespace
