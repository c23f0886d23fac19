#include <gtest/gtest.h>

#include <clocale>

#include "reading/fields.h"

namespace {

// A decimal-comma locale of the C runtime must change nothing.
TEST(ConvertNumber, IgnoresTheProcessLocale) {
  const char* previous = std::setlocale(LC_ALL, "German_Germany.1252");
  if (previous == nullptr) GTEST_SKIP() << "the C runtime has no German locale";
  ASSERT_STREQ(std::localeconv()->decimal_point, ",");
  EXPECT_EQ(ConvertNumber("1.5"), 1.5);
  EXPECT_EQ(ConvertNumber("1,5"), 1.0);
  std::setlocale(LC_ALL, "C");
}

}  // namespace
