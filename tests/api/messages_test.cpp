// LookUpMessage: a transformation's error code looked up in a message file.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "api/transformation_ops.h"
#include "support/compile.h"
#include "support/temp_dir.h"

namespace {

struct MessageCase {
  const char* name;
  int32_t code;
  std::optional<std::string> file;  // contents of the message file
  std::string expected;
};

class LookUpMessageCase : public testing::TestWithParam<MessageCase> {};

TEST_P(LookUpMessageCase, GivesTheMessage) {
  const MessageCase& c = GetParam();
  TempDir dir;
  std::string path = c.file ? dir.Write("messages.txt", *c.file) : dir.File("none.txt");
  TransformationPtr t(CreateTransformation());
  t->errorCode = c.code;
  EXPECT_EQ(std::string(t->ops->LookUpMessage(t.get(), path.c_str())), c.expected);
  EXPECT_EQ(std::string(t->messageText), c.expected);
}

const std::string LongLine = "1 " + std::string(77, 'x');  // one whole piece

INSTANTIATE_TEST_SUITE_P(
    Files, LookUpMessageCase,
    testing::Values(
        MessageCase{"NoFile", 104, std::nullopt, "Felkod = 000104"},
        MessageCase{"NegativeCodeEvenWithAFile", -5, "-5 never read\n", "Felkod = -000005"},
        MessageCase{"LastSixDigits", 1234567, std::nullopt, "Felkod = 234567"},
        MessageCase{"MatchingLine", 104, "101 Ellipsoid\n  +104\t  Felaktig signal i raden\n",
                    "Felaktig signal i raden"},
        MessageCase{"FirstMatchWins", 3, "3 first\n3 second\n", "first"},
        MessageCase{"LineWithoutNumberIsZero", 0, "1 one\nno number here\n", "no number here"},
        MessageCase{"NoFinalLineEnd", 7, "7 last line", "last line"},
        // The rest of a long line is a piece of its own, with its own number.
        MessageCase{"PiecesOf79Characters", 104, LongLine + "104 tail\n", "tail"},
        MessageCase{"NoMatchingLine", 5, "1 one\n2 two\n", "Felkod = 000005"},
        MessageCase{"EmptyFile", 5, "", "Felkod = 000005"}),
    [](const testing::TestParamInfo<MessageCase>& info) { return info.param.name; });

TEST(LookUpMessage, ADirectoryIsNoMessageFile) {
  TempDir dir;
  TransformationPtr t(CreateTransformation());
  t->errorCode = 104;
  EXPECT_STREQ(t->ops->LookUpMessage(t.get(), dir.path().c_str()), "Felkod = 000104");
}

}  // namespace
