#include <gtest/gtest.h>

#include <string>

#include "ruvize_error_codes.h"
#include "ruvize32.h"

namespace {

struct Read {
  short result;
  std::string text;
  short code;
};

class ListReading : public ::testing::Test {
 protected:
  // A list of the given texts, as the library hands lists out.
  void Use(const std::string& texts) {
    block_ = texts + std::string(2, '\0');
    cursor_ = nullptr;
  }
  Read Next(short type, short textSize = 64) {
    std::string text(static_cast<std::size_t>(textSize > 0 ? textSize : 1), '#');
    short code = -1;
    short result = VurOvareGetListItem(type, block_.data(), &cursor_, text.data(), textSize, &code);
    return {result, text.c_str(), code};
  }

  std::string block_;
  char* cursor_ = nullptr;
};

void ExpectRead(const Read& read, short result, const std::string& text, short code) {
  EXPECT_EQ(read.result, result);
  EXPECT_EQ(read.text, text);
  EXPECT_EQ(read.code, code);
}

TEST_F(ListReading, ReadsEveryTextThenReportsTheEnd) {
  Use(std::string("first\0second\0third", 18));
  ExpectRead(Next(1), 1, "first", ErrNone);
  ExpectRead(Next(2), 1, "second", ErrNone);
  ExpectRead(Next(2), 1, "third", ErrNone);
  ExpectRead(Next(2), 0, "", ErrNoMoreItems);
  ExpectRead(Next(2), 0, "", ErrNoMoreItems);
  ExpectRead(Next(1), 1, "first", ErrNone);  // type 1 starts again
}

TEST_F(ListReading, EmptyFirstTextIsReadThenTheListEnds) {
  Use("");
  ExpectRead(Next(1), 1, "", ErrNone);
  ExpectRead(Next(2), 0, "", ErrNoMoreItems);
}

TEST_F(ListReading, CutTextLeavesTheCursorInsideIt) {
  Use(std::string("0123456789\0next", 15));
  ExpectRead(Next(1, 5), 1, "0123", ErrNone);
  ExpectRead(Next(2, 5), 1, "5678", ErrNone);  // '4' is skipped
  ExpectRead(Next(2, 5), 0, "", ErrNoMoreItems);  // stopped on the NUL after '9'
}

TEST_F(ListReading, TextSizeOfOneGivesEmptyTexts) {
  Use(std::string("a\0b", 3));
  ExpectRead(Next(1, 1), 1, "", ErrNone);
  ExpectRead(Next(2, 1), 0, "", ErrNoMoreItems);
}

TEST_F(ListReading, ArgumentErrors) {
  Use("a");
  char text[8] = "keep";
  short code = -1;
  EXPECT_EQ(VurOvareGetListItem(1, nullptr, &cursor_, text, 8, &code), 0);
  EXPECT_EQ(code, ErrNullText);
  EXPECT_EQ(VurOvareGetListItem(1, block_.data(), nullptr, text, 8, &code), 0);
  EXPECT_EQ(code, ErrNullText);
  EXPECT_EQ(VurOvareGetListItem(1, block_.data(), &cursor_, nullptr, 8, &code), 0);
  EXPECT_EQ(code, ErrNullText);
  EXPECT_EQ(VurOvareGetListItem(3, block_.data(), &cursor_, text, 8, &code), 0);
  EXPECT_EQ(code, ErrBadType);
  // Reading on before the first read has no cursor to read from.
  EXPECT_EQ(VurOvareGetListItem(2, block_.data(), &cursor_, text, 8, &code), 0);
  EXPECT_EQ(code, ErrNullText);
  EXPECT_STREQ(text, "keep");
  // A text size below 1 does nothing, whatever the type.
  EXPECT_EQ(VurOvareGetListItem(3, block_.data(), &cursor_, text, 0, &code), 1);
  EXPECT_EQ(code, ErrNone);
  EXPECT_EQ(VurOvareGetListItem(1, block_.data(), &cursor_, text, 8, nullptr), 1);
  EXPECT_STREQ(text, "a");
}

TEST(FreeList, ReleasesAndClearsTheReference) {
  short code = -1;
  char* list = nullptr;
  ASSERT_EQ(VurOvareGetSystemPathKeyList(&list, &code), 1);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(VurOvareFreeList(&list, &code), 1);
  EXPECT_EQ(list, nullptr);
  EXPECT_EQ(VurOvareFreeList(&list, &code), 1);  // a null reference is no error
  EXPECT_EQ(code, ErrNone);
  EXPECT_EQ(VurOvareFreeList(nullptr, &code), 0);
  EXPECT_EQ(code, ErrNullPointer);
}

}  // namespace
