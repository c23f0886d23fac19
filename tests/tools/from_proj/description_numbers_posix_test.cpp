// Angles and numbers as from-proj writes them read back, through the
// library's own readers, as what they were.
#include "description_numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "reading/angles.h"

namespace {

constexpr double Degree = std::numbers::pi / 180.0;
constexpr double HalfMicrosecond = 0.5e-6 / 3600.0 * Degree;

struct AngleCase {
  double degrees;
  const char* text;
};

// The negative ones are the trap: the reader combines the fields as
// DD*10000 + MM*100 + SS, so "-3 30 0 DEG" would be -2 30 0.
const AngleCase Angles[] = {
    {15, "15 0 0 DEG"},
    {-3.5, "-3 -30 0 DEG"},
    {-0.5, "-0 -30 0 DEG"},
    {-0.0002777777777777778, "-0 0 -1 DEG"},
    {49.5 + 10.25 / 3600, "49 30 10.25 DEG"},
    {59.99999999999, "60 0 0 DEG"},  // seconds rounded up carry into the minutes
    {-179.9999999, "-179 -59 -59.99964 DEG"},
    {0, "0 0 0 DEG"},
};

TEST(DegAngle, ReadsBackAsTheAngle) {
  for (const AngleCase& c : Angles) {
    SCOPED_TRACE(c.text);
    const std::string text = DegAngle(c.degrees * Degree);
    EXPECT_EQ(text, c.text);
    int cursor = 0;
    double angle = 0;
    int32_t error = 0;
    ASSERT_TRUE(ReadAngle(text.c_str(), &cursor, &angle, &error, nullptr)) << error;
    EXPECT_NEAR(angle, c.degrees * Degree, HalfMicrosecond);
  }
}

TEST(NumberText, ReadsBackAsTheDouble) {
  for (double value :
       {0.9996, 5429228.6019188, -100000.0, 1e-7, 3.2808333333333333, 6.5e20, -0.0}) {
    const std::string text = NumberText(value);
    EXPECT_EQ(std::strtod(text.c_str(), nullptr), value) << text;
  }
  EXPECT_EQ(NumberText(-0.0), "0");
  EXPECT_EQ(NumberText(500000), "500000");
}

}  // namespace
