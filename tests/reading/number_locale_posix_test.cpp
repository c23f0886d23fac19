#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

#include "reading/fields.h"
#include "support/temp_dir.h"

namespace {

// A decimal-comma locale must change nothing; it is made in a private
// directory, so the test needs no installed locales.
TEST(ConvertNumber, IgnoresTheProcessLocale) {
  TempDir dir;
  std::string command = "localedef -i de_DE -f UTF-8 " + dir.File("de_DE.UTF-8") +
                        " >/dev/null 2>&1";
  if (std::system(command.c_str()) != 0) GTEST_SKIP() << "localedef cannot make de_DE";
  setenv("LOCPATH", dir.path().c_str(), 1);
  const char* previous = std::setlocale(LC_ALL, "de_DE.UTF-8");
  ASSERT_NE(previous, nullptr);
  ASSERT_STREQ(std::localeconv()->decimal_point, ",");
  EXPECT_EQ(ConvertNumber("1.5"), 1.5);
  EXPECT_EQ(ConvertNumber("1,5"), 1.0);
  std::setlocale(LC_ALL, "C");
  unsetenv("LOCPATH");
}

}  // namespace
