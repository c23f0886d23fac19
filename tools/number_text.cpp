#include "number_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace {

// Powers of ten that doubles hold exactly.
constexpr double ExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                  1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int MaxExactPower = 22;
// Integers below this are exact doubles, and so is their distance to the next.
constexpr uint64_t ExactIntegers = uint64_t{1} << 53;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Digits, an optional point and an optional exponent read as an integer
// mantissa and a power of ten, when both are small enough that one
// multiplication or division of exact doubles gives the correctly rounded
// result. False sends the field to the general reader.
bool ParseShortDecimal(const char* p, const char* end, double* value) {
  uint64_t mantissa = 0;
  int digits = 0;
  int scale = 0;
  const char* start = p;
  for (; p != end && IsDigit(*p); ++p, ++digits) mantissa = mantissa * 10 + (*p - '0');
  const bool integerDigits = p != start;
  bool fractionDigits = false;
  if (p != end && *p == '.') {
    const char* fraction = ++p;
    for (; p != end && IsDigit(*p); ++p, ++digits) mantissa = mantissa * 10 + (*p - '0');
    scale = -static_cast<int>(p - fraction);
    fractionDigits = p != fraction;
  }
  if (!integerDigits && !fractionDigits) return false;
  if (p != end) {
    if (*p != 'e' && *p != 'E') return false;
    ++p;
    bool negative = false;
    if (p != end && (*p == '+' || *p == '-')) negative = *p++ == '-';
    const char* exponentStart = p;
    int exponent = 0;
    for (; p != end && IsDigit(*p) && exponent < 1000; ++p) exponent = exponent * 10 + (*p - '0');
    if (p != end || p == exponentStart) return false;
    scale += negative ? -exponent : exponent;
  }
  // 19 digits cannot overflow; leading zeros count, which only costs the fast path.
  if (digits > 19 || mantissa >= ExactIntegers) return false;
  const double m = static_cast<double>(mantissa);
  if (scale >= 0 && scale <= MaxExactPower) {
    *value = m * ExactPowers[scale];
  } else if (scale < 0 && scale >= -MaxExactPower) {
    *value = m / ExactPowers[-scale];
  } else {
    return false;
  }
  return true;
}

// The integer nearest to value * 10^precision (ties to even), when that is
// below 2^52; false otherwise. The product's rounding error is recovered
// exactly with a fused multiply-add, so ties and near-ties are decided on the
// exact value.
bool ScaledInteger(double value, int precision, uint64_t* result) {
  const double power = ExactPowers[precision];
  const double product = value * power;
  if (!(product < static_cast<double>(ExactIntegers / 2))) return false;
  const double error = std::fma(value, power, -product);
  const double whole = std::floor(product);
  // Exact: both terms are multiples of the product's last place, below 2^52.
  const double aboveHalf = (product - whole - 0.5) + error;
  uint64_t n = static_cast<uint64_t>(whole);
  if (aboveHalf > 0 || (aboveHalf == 0 && (n & 1) != 0)) ++n;
  *result = n;
  return true;
}

char* WriteFixed(char* p, uint64_t scaled, int precision) {
  char digits[24];
  int count = 0;
  do {
    digits[count++] = static_cast<char>('0' + scaled % 10);
    scaled /= 10;
  } while (scaled != 0);
  while (count <= precision) digits[count++] = '0';  // at least one digit before the point
  while (count > precision) *p++ = digits[--count];
  if (precision > 0) *p++ = '.';
  while (count > 0) *p++ = digits[--count];
  return p;
}

}  // namespace

bool ParseNumber(std::string_view field, double* value) {
  // from_chars takes a minus but no plus; either way a number has one sign.
  bool negative = false;
  if (!field.empty() && (field.front() == '+' || field.front() == '-')) {
    negative = field.front() == '-';
    field.remove_prefix(1);
  }
  if (field.empty() || field.front() == '+' || field.front() == '-') return false;
  const char* end = field.data() + field.size();
  if (!ParseShortDecimal(field.data(), end, value)) {
    auto [stop, error] = std::from_chars(field.data(), end, *value);
    if (error != std::errc() || stop != end || !std::isfinite(*value)) return false;
  }
  if (negative) *value = -*value;
  return true;
}

void AppendNumber(std::string* out, double value, int precision) {
  char buffer[400];  // fixed notation of the largest double with any precision we allow
  char* begin = buffer;
  char* end;
  uint64_t scaled;
  if (ScaledInteger(std::fabs(value), precision, &scaled)) {
    if (std::signbit(value) && scaled != 0) *begin++ = '-';
    end = WriteFixed(begin, scaled, precision);
    begin = buffer;
  } else {
    auto [stop, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, precision);
    if (error != std::errc()) {
      out->append("nan");
      return;
    }
    end = stop;
    // Only large magnitudes come here, which never round to zero.
  }
  out->append(begin, static_cast<std::size_t>(end - begin));
}
