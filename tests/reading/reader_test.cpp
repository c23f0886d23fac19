/*
 * Runs StripComments and then SplitStatements in place on one buffer and compares the statements
 * left there, each ended by a NUL, with the list written out for the case. Both calls work on the
 * same bytes, so the length returned by the first is the input of the second.
 */
#include "reading/reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The statements of the compacted text, the end marker included.
std::vector<std::string> Compact(const std::string& text) {
  // StripComments is told the length without this byte, so the byte after the text never looks
  // like a terminator by accident.
  std::string buffer = text + '\x7f';  // the byte of room, poisoned
  std::size_t length = StripComments(buffer.data(), text.size());
  length = SplitStatements(buffer.data(), length);
  std::vector<std::string> statements;
  for (std::size_t at = 0; at < length;) {
    std::string s(buffer.data() + at);
    statements.push_back(s);
    // Steps over the NUL too, so an empty statement still moves the loop on by one byte.
    at += s.size() + 1;
  }
  return statements;
}

using Statements = std::vector<std::string>;

struct CompactCase {
  const char* name;
  std::string text;
  Statements expected;
};

class CompactTest : public testing::TestWithParam<CompactCase> {};

TEST_P(CompactTest, GivesStatements) { EXPECT_EQ(Compact(GetParam().text), GetParam().expected); }

// STOP and its NUL take five bytes. "A/" with five blanks is 7 bytes and shrinks to 2, which
// leaves room for them; with four blanks only 4 bytes are freed and no marker appears.
INSTANTIATE_TEST_SUITE_P(
    Texts, CompactTest,
    testing::Values(
        CompactCase{"StatementThenComment", "PLAN METER / /* note\nSLUT/", {"PLAN METER", "SLUT"}},
        CompactCase{"SlashBeforeAsteriskStartsComment", "PLAN METER/* note\nX/\n",
                    {"PLAN METER X"}},
        CompactCase{"AsteriskSlashInsideCommentMeansNothing", "/* a */ B/\nC/", {"C"}},
        CompactCase{"CommentEndsAtCarriageReturn", "/* a\rB/", {"B"}},
        CompactCase{"BlanksCollapse", "FSYSTEM   GRID 7 /", {"FSYSTEM GRID 7"}},
        CompactCase{"RepeatedSlashes", "A//B", {"A", "B"}},
        CompactCase{"BlankSlashBlank", "A / / B", {"A", "B"}},
        CompactCase{"NoFinalLineEnd", "A/\nSLUT", {"A", "SLUT"}},
        CompactCase{"NoRoomForEndMarker", "SLUT/", {"SLUT"}},
        CompactCase{"OnlyComments", "/* one\n  /* two\n", {""}},
        CompactCase{"EndMarkerWhenFiveBytesShorter", "A/     ", {"A", "STOP"}},
        CompactCase{"NoEndMarkerWhenFourBytesShorter", "A/    ", {"A"}},
        CompactCase{"OnlySlashes", "//////", {"", "STOP"}},
        CompactCase{"Empty", "", {""}},
        CompactCase{"TabsAndFormFeeds", "A\tB\fC\r\nD/", {"A B C D"}},
        CompactCase{"VerticalTabIsOrdinary", "A\vB/", {"A\vB"}},
        CompactCase{"EightBitLetters", "FSYSTEM \xe5\xe4\xf6/", {"FSYSTEM \xe5\xe4\xf6"}}),
    [](const testing::TestParamInfo<CompactCase>& info) { return std::string(info.param.name); });

TEST(Compact, NulByteSplitsAStatementWithoutLeavingTheBuffer) {
  // The explicit length keeps the text behind the NUL, where the constructor would otherwise end.
  EXPECT_EQ(Compact(std::string("AB\0CD/SLUT/", 11)), (Statements{"AB", "CD", "SLUT"}));
}

TEST(Compact, HugeStatementStaysWhole) {
  std::string big(100000, 'A');
  Statements s = Compact(big + " /SLUT/");
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0], big);
}

}  // namespace
