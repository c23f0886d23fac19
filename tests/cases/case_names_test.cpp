// A block's name in the test's name comes from what the block says, so that
// lines added elsewhere in its file leave it as it is.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/case_file.h"

namespace {

const std::string First = "operation FSYSTEM A/ SLUT/\nexpect error 105\n";
const std::string Second = "operation FSYSTEM B/ SLUT/\nexpect error 105\n";

// Takes each block's name in file order. A block that carries a problem fails the test here, yet
// its name is still collected, so the callers can index the result by position.
std::vector<std::string> Names(const std::string& text) {
  std::vector<std::string> names;
  for (const CaseBlock& block : ReadCaseText("names.cases", text)) {
    EXPECT_EQ(block.problem, "") << block.name;
    names.push_back(block.name);
  }
  return names;
}

TEST(CaseNames, StayWhenLinesAreAddedAroundTheBlock) {
  const std::vector<std::string> names = Names(First + "\n" + Second);
  ASSERT_EQ(names.size(), 2u);
  EXPECT_NE(names[0], names[1]);
  EXPECT_EQ(Names("# a comment\n\n" + First + "\n# another\n" + Second), names);
  // The define line yields no block of its own, so Second is at index 0 here but keeps the name it
  // had at index 1.
  EXPECT_EQ(Names("define X FSYSTEM C/\n" + Second)[0], names[1]);
}

TEST(CaseNames, ChangeWithWhatTheBlockSays) {
  const std::string changed = "operation FSYSTEM A/ SLUT/\nexpect error 104\n";
  EXPECT_NE(Names(changed), Names(First));
}

TEST(CaseNames, ABlockTheSameAsOneBeforeFails) {
  const std::vector<CaseBlock> blocks = ReadCaseText("names.cases", First + Second + First);
  ASSERT_EQ(blocks.size(), 3u);
  EXPECT_EQ(blocks[0].problem, "");
  EXPECT_EQ(blocks[2].problem, "the same block as line 1");
  EXPECT_EQ(blocks[2].problemLine, 5);
  EXPECT_NE(blocks[2].name, blocks[0].name);
}

}  // namespace
