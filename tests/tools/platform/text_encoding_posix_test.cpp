// The library's Windows-1252 texts and users' own texts on a UTF-8 terminal.
#include <gtest/gtest.h>

#include "text_encoding.h"

namespace {

TEST(TextEncoding, Windows1252BecomesUtf8) {
  const char* const cases[][2] = {
      {"Minnet slut.", "Minnet slut."},
      {"p\xE5 v\xE4rde \xF6", "p\xC3\xA5 v\xC3\xA4rde \xC3\xB6"},
      {"\x80 \x9F \xA0", "\xE2\x82\xAC \xC5\xB8 \xC2\xA0"},  // euro sign, Y diaeresis, no-break space
      {"\x81", "\xEF\xBF\xBD"},                               // no character in Windows-1252
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(Windows1252ToUtf8(in), out) << in;
}

TEST(TextEncoding, UserTextIsConvertedOnlyWhenNotUtf8) {
  EXPECT_EQ(UserTextToUtf8("\xC3\x84lv"), "\xC3\x84lv");         // already UTF-8
  EXPECT_EQ(UserTextToUtf8("\xC4lv"), "\xC3\x84lv");             // Windows-1252
  EXPECT_EQ(UserTextToUtf8("G\xF6teborg \xC3"), "G\xC3\xB6teborg \xC3\x83");  // cut sequence
  EXPECT_EQ(UserTextToUtf8("\xC0\x80"), "\xC3\x80\xE2\x82\xAC");  // overlong form
}

}  // namespace
