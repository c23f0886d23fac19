#include "reading/keywords.h"

#include <gtest/gtest.h>

#include "common/char_class.h"

namespace {

struct KeywordCase {
  const char* word;  // already upper-cased
  Token expected;
};

TEST(Keywords, LookUpFollowsTableOrderAndHashRule) {
  const KeywordCase cases[] = {
      {"PLAN", TokPlan},
      {"AFFIN", TokAffin},      // '#' matches the empty continuation
      {"AFFINE", TokAffin},
      {"AFFIN6", TokAffin},
      {"UNIT", TokUnit},
      {"UNIT4", TokUnit},
      {"AFFI", TokNone},
      {"PLANX", TokNone},
      {"KPOLYNOM", TokKonform},  // two keywords share a code
      {"STOP", TokSlut},
      {"SYSTEM", TokSystem},     // not swallowed by FSYSTEM or TSYSTEM
      {"LAMBERTAZEQAREA", TokLambertAzEqArea},
      {"LAMBERT", TokLambert},
      {"G", TokG},
      {"", TokNone},
  };
  for (const KeywordCase& c : cases) {
    EXPECT_EQ(LookUpKeyword(c.word), c.expected) << c.word;
  }
}

TEST(Keywords, TableHasEveryRowOnceAndInOrder) {
  EXPECT_STREQ(KeywordTable[0].keyword, "FSYSTEM");
  EXPECT_STREQ(KeywordTable[20].keyword, "AFFIN#");
  EXPECT_STREQ(KeywordTable[53].keyword, "STOP");
  for (const KeywordRow& row : KeywordTable) {
    // Every row can be found by its own text, but for the '#' rows and the
    // shared codes, and no earlier row hides a later one.
    std::string word = row.keyword;
    if (word.back() == '#') word.pop_back();
    EXPECT_EQ(LookUpKeyword(word.c_str()), row.code) << row.keyword;
  }
}

struct ClassCase {
  int byte;
  bool letter, digit, lower, space;
  int upper;
};

TEST(CharClasses, ClassifyBytesOfTheCodePage) {
  const ClassCase cases[] = {
      {'a', true, false, true, false, 'A'},
      {'Z', true, false, false, false, 'Z'},
      {'5', false, true, false, false, '5'},
      {' ', false, false, false, true, ' '},
      {'\t', false, false, false, true, '\t'},
      {'\v', false, false, false, true, '\v'},
      {'/', false, false, false, false, '/'},
      {0xE5, true, false, true, false, 0xC5},  // å
      {0xF6, true, false, true, false, 0xD6},  // ö
      {0xFF, true, false, true, false, 0xDF},
      {0xDF, true, false, false, false, 0xDF},  // classed as upper case
      {0xF7, false, false, false, false, 0xF7},
      {0xD7, false, false, false, false, 0xD7},
      {0x9F, true, false, false, false, 0x9F},
      {0xA0, false, false, false, false, 0xA0},
      {0, false, false, false, false, 0},
  };
  for (const ClassCase& c : cases) {
    SCOPED_TRACE(c.byte);
    EXPECT_EQ(IsLetter(c.byte), c.letter);
    EXPECT_EQ(IsDigit(c.byte), c.digit);
    EXPECT_EQ(IsLower(c.byte), c.lower);
    EXPECT_EQ(IsSpace(c.byte), c.space);
    EXPECT_EQ(ToUpper(c.byte), c.upper);
    EXPECT_EQ(ToUpper(static_cast<char>(c.byte)), c.upper);  // signed char input
  }
}

TEST(CharClasses, UpperCasingMapsTheWholeLowerHalfOfLatin) {
  for (int c = 224; c <= 254; ++c) {
    if (c == 247) continue;
    EXPECT_EQ(ToUpper(c), c - 32) << c;
  }
}

}  // namespace
