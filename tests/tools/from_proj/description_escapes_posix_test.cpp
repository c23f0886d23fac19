// Texts from a definition as a description holds them: a line end once ended
// a comment and the next line was read as a statement.
#include "description_escapes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(DescriptionEscapes, NothingFromOutsideEndsACommentOrAStatement) {
  using namespace std::string_literals;
  const std::pair<std::string, std::string> comments[] = {
      {"GRS 1980\nFORMEL PLAN 6-PAR/ /*", "GRS 1980\\x0AFORMEL PLAN 6-PAR/ /*"},
      {"a\r\tb\x01\x7F"s, "a\\x0D\\x09b\\x01\\x7F"},
      {"G\xC3\xB6teborg", "G\xC3\xB6teborg"},
      {"nul\0x"s, "nul\\x00x"},
  };
  for (const auto& [text, escaped] : comments) EXPECT_EQ(CommentText(text), escaped);
  const std::pair<std::string, std::string> names[] = {
      {" SWEREF99\r\nTM/\t\tgrid ", "SWEREF99 TM- grid"},
      {"A\0B"s, "A B"},
      {"RT 90 2.5 gon V/", "RT 90 2.5 gon V-"},
      {"\n\t", ""},
  };
  for (const auto& [text, tidied] : names) EXPECT_EQ(StatementText(text), tidied);
}

}  // namespace
