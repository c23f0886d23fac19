#include "config/system_names.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct NameCase {
  const char* text;
  const char* normal;
  const char* compact;
};

TEST(SystemNames, NormalAndCompactForms) {
  const NameCase cases[] = {
      {"Grid  A 2.5 V", "Grid A 2.5 V", "GridA2.5V"},
      {"  GridA  ", "GridA", "GridA"},
      {"Grid\tA", "Grid A", "Grid\tA"},  // a tab is white space, but only blanks are compacted
      {"\r\n\v\fA \t B\r\n", "A B", "\r\n\v\fA\tB\r\n"},
      {"R\xE4kna\xA0X", "R\xE4kna\xA0X", "R\xE4kna\xA0X"},  // 8-bit bytes are no white space
      {"", "", ""},
      {" \t ", "", "\t"},
  };
  for (const NameCase& c : cases) {
    char normal[SystemNameSize];
    char compact[SystemNameSize];
    EXPECT_EQ(NormalName(c.text, SystemNameSize, normal), 1) << c.text;
    EXPECT_STREQ(normal, c.normal);
    EXPECT_EQ(CompactName(c.text, SystemNameSize, compact), 1) << c.text;
    EXPECT_STREQ(compact, c.compact);
  }
}

TEST(SystemNames, CutsAreReported) {
  char normal[8];
  EXPECT_EQ(NormalName("  abc def", 8, normal), 1);
  EXPECT_STREQ(normal, "abc def");
  EXPECT_EQ(NormalName("abc def    ", 8, normal), 1);  // only white space left off
  EXPECT_EQ(NormalName("abcdefghij", 8, normal), 0);
  EXPECT_STREQ(normal, "abcdefg");
  // The text is cut before it is tidied.
  EXPECT_EQ(NormalName("abc   def", 8, normal), 0);
  EXPECT_STREQ(normal, "abc d");
  char compact[4];
  EXPECT_EQ(CompactName("a b c", 4, compact), 1);
  EXPECT_EQ(CompactName("a b c d", 4, compact), 0);
  EXPECT_STREQ(compact, "abc");
}

TEST(SystemNames, TransKeyJoinsCompactNamesUpToItsLimit) {
  char key[TransKeySize];
  ASSERT_EQ(TransKey("Grid  A 2.5 V", "National B", key), 1);
  EXPECT_STREQ(key, "GridA2.5V->NationalB");
  std::string source(50, 's');
  std::string target(47, 't');
  EXPECT_EQ(TransKey(source.c_str(), target.c_str(), key), 1);  // 99 characters
  target += 't';
  EXPECT_EQ(TransKey(source.c_str(), target.c_str(), key), 0);
  EXPECT_STREQ(key, "");
  std::string blanks(300, ' ');
  EXPECT_EQ(TransKey((blanks + "A").c_str(), "B", key), 1);  // blanks do not count
  EXPECT_STREQ(key, "A->B");
}

}  // namespace
