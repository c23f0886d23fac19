#include "description_numbers.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

constexpr double DegreesPerRadian = 180.0 / std::numbers::pi;
constexpr long long MicrosecondsPerMinute = 60'000'000;
constexpr long long MicrosecondsPerDegree = 60 * MicrosecondsPerMinute;

}  // namespace

std::string NumberText(double value) {
  const double magnitude = std::fabs(value);
  const bool plain = magnitude == 0.0 || (magnitude >= 1e-5 && magnitude < 1e16);
  char text[40];
  auto result = std::to_chars(text, text + sizeof text, value == 0.0 ? 0.0 : value,
                              plain ? std::chars_format::fixed : std::chars_format::scientific);
  return std::string(text, result.ptr);
}

std::string DegAngle(double radians) {
  const long long total = std::llround(std::fabs(radians) * DegreesPerRadian * 3600e6);
  const long long degrees = total / MicrosecondsPerDegree;
  const long long minutes = total % MicrosecondsPerDegree / MicrosecondsPerMinute;
  const long long micro = total % MicrosecondsPerMinute;
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%lld.%06lld", micro / 1'000'000, micro % 1'000'000);
  std::string s = seconds;
  s.erase(s.find_last_not_of('0') + 1);
  if (s.back() == '.') s.pop_back();
  const bool negative = radians < 0 && total != 0;
  auto field = [negative](const std::string& digits, bool always) {
    return (negative && (always || digits != "0") ? "-" : "") + digits;
  };
  return field(std::to_string(degrees), true) + " " + field(std::to_string(minutes), false) + " " +
         field(s, false) + " DEG";
}

std::string DecimalDegrees(double radians) {
  char text[32];
  std::snprintf(text, sizeof text, "%.10g", radians * DegreesPerRadian);
  return text;
}
