#include "number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

static_assert(MaxNumberChars >= 1 + 309 + 1 + MaxPrecision);

// Powers of ten that doubles hold exactly.
constexpr double ExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                  1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int MaxExactPower = 22;
// Integers below this are exact doubles.
constexpr uint64_t ExactIntegers = uint64_t{1} << 53;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

constexpr uint64_t IntegerPowers[] = {1ull,
                                      10ull,
                                      100ull,
                                      1000ull,
                                      10000ull,
                                      100000ull,
                                      1000000ull,
                                      10000000ull,
                                      100000000ull,
                                      1000000000ull,
                                      10000000000ull,
                                      100000000000ull,
                                      1000000000000ull,
                                      10000000000000ull,
                                      100000000000000ull,
                                      1000000000000000ull,
                                      10000000000000000ull,
                                      100000000000000000ull};

// The integer nearest to |value| * 10^precision (ties to even), computed on
// the double's exact binary value: its 53-bit significand times the power of
// ten is exact in 128 bits, and the shift by its exponent keeps the bits that
// decide the rounding. False for magnitudes from 2^53 on, and results beyond
// 64 bits.
bool ScaledInteger(double value, int precision, uint64_t* result) {
  uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  const int exponentBits = static_cast<int>((bits >> 52) & 0x7FF);
  uint64_t significand = bits & ((uint64_t{1} << 52) - 1);
  int shift = 1074;  // subnormals: significand * 2^-1074
  if (exponentBits != 0) {
    significand |= uint64_t{1} << 52;
    shift = 1075 - exponentBits;
  }
  if (shift <= 0) return false;
  if (shift >= 128) {  // below 2^-75: the product is far below one half
    *result = 0;
    return true;
  }
  using u128 = unsigned __int128;
  const u128 product = static_cast<u128>(significand) * IntegerPowers[precision];
  const u128 whole = product >> shift;
  if ((whole >> 64) != 0) return false;
  const u128 rest = product - (whole << shift);
  const u128 half = static_cast<u128>(1) << (shift - 1);
  uint64_t n = static_cast<uint64_t>(whole);
  if (rest > half || (rest == half && (n & 1) != 0)) ++n;
  *result = n;
  return true;
}

constexpr char DigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Eight digits of value (below 10^8) ending at end; two independent halves
// of four, each two pairs, so that the divisions overlap.
void WriteEightDigits(char* end, uint32_t value) {
  const uint32_t high = value / 10000;
  const uint32_t low = value % 10000;
  std::memcpy(end - 8, DigitPairs + 2 * (high / 100), 2);
  std::memcpy(end - 6, DigitPairs + 2 * (high % 100), 2);
  std::memcpy(end - 4, DigitPairs + 2 * (low / 100), 2);
  std::memcpy(end - 2, DigitPairs + 2 * (low % 100), 2);
}

char* WriteFixed(char* p, uint64_t scaled, int precision) {
  char digits[32];
  char* end = digits + sizeof digits;
  char* first = end;
  while (scaled >= 100000000) {
    WriteEightDigits(first, static_cast<uint32_t>(scaled % 100000000));
    scaled /= 100000000;
    first -= 8;
  }
  uint32_t rest = static_cast<uint32_t>(scaled);
  while (rest >= 100) {
    first -= 2;
    std::memcpy(first, DigitPairs + 2 * (rest % 100), 2);
    rest /= 100;
  }
  if (rest >= 10) {
    first -= 2;
    std::memcpy(first, DigitPairs + 2 * rest, 2);
  } else {
    *--first = static_cast<char>('0' + rest);
  }
  // At least one digit before the point.
  while (end - first <= precision) *--first = '0';
  const std::size_t integerDigits = static_cast<std::size_t>(end - first - precision);
  std::memcpy(p, first, integerDigits);
  p += integerDigits;
  if (precision > 0) {
    *p++ = '.';
    std::memcpy(p, first + integerDigits, static_cast<std::size_t>(precision));
    p += precision;
  }
  return p;
}

// The digits from p appended to *mantissa (which wraps past 19 of them, a
// count the caller refuses); returns where they end.
const char* ReadDigits(const char* p, const char* end, uint64_t* mantissa) {
  uint64_t m = *mantissa;
  for (; p != end; ++p) {
    const unsigned digit = static_cast<unsigned char>(*p) - unsigned{'0'};
    if (digit > 9) break;
    m = m * 10 + digit;
  }
  *mantissa = m;
  return p;
}

}  // namespace

// Digits, an optional point and an optional exponent read as an integer
// mantissa and a power of ten, when both are small enough that one
// multiplication or division of exact doubles gives the correctly rounded
// result.
const char* ReadPlainNumber(const char* p, const char* end, double* value) {
  bool negative = false;
  if (p != end && (*p == '+' || *p == '-')) negative = *p++ == '-';
  uint64_t mantissa = 0;
  int scale = 0;
  const char* start = p;
  p = ReadDigits(p, end, &mantissa);
  int digits = static_cast<int>(p - start);
  if (p != end && *p == '.') {
    const char* fraction = ++p;
    p = ReadDigits(p, end, &mantissa);
    scale = -static_cast<int>(p - fraction);
    digits -= scale;
  }
  if (digits == 0) return nullptr;  // a sign or a point alone
  if (p != end && (*p == 'e' || *p == 'E')) {
    ++p;
    bool negativeExponent = false;
    if (p != end && (*p == '+' || *p == '-')) negativeExponent = *p++ == '-';
    const char* exponentStart = p;
    int exponent = 0;
    for (; p != end && IsDigit(*p) && exponent < 1000; ++p) exponent = exponent * 10 + (*p - '0');
    if (p == exponentStart || (p != end && IsDigit(*p))) return nullptr;
    scale += negativeExponent ? -exponent : exponent;
  }
  // 19 digits cannot overflow; leading zeros count, which only costs the fast path.
  if (digits > 19 || mantissa >= ExactIntegers) return nullptr;
  const double m = static_cast<double>(mantissa);
  if (scale >= 0 && scale <= MaxExactPower) {
    *value = m * ExactPowers[scale];
  } else if (scale < 0 && scale >= -MaxExactPower) {
    *value = m / ExactPowers[-scale];
  } else {
    return nullptr;
  }
  if (negative) *value = -*value;
  return p;
}

bool ParseNumber(std::string_view field, double* value) {
  const char* end = field.data() + field.size();
  if (ReadPlainNumber(field.data(), end, value) == end) return true;
  // from_chars takes a minus but no plus; either way a number has one sign.
  bool negative = false;
  if (!field.empty() && (field.front() == '+' || field.front() == '-')) {
    negative = field.front() == '-';
    field.remove_prefix(1);
  }
  if (field.empty() || field.front() == '+' || field.front() == '-') return false;
  auto [stop, error] = std::from_chars(field.data(), end, *value);
  if (error != std::errc() || stop != end || !std::isfinite(*value)) return false;
  if (negative) *value = -*value;
  return true;
}

char* WriteNumber(char* out, double value, int precision) {
  uint64_t scaled;
  if (ScaledInteger(std::fabs(value), precision, &scaled)) {
    if (std::signbit(value) && scaled != 0) *out++ = '-';
    return WriteFixed(out, scaled, precision);
  }
  // Only large magnitudes come here, which never round to zero.
  auto [end, error] =
      std::to_chars(out, out + MaxNumberChars, value, std::chars_format::fixed, precision);
  if (error != std::errc()) return std::copy_n("nan", 3, out);
  return end;
}

void AppendNumber(std::string* out, double value, int precision) {
  char buffer[MaxNumberChars];
  out->append(buffer, static_cast<std::size_t>(WriteNumber(buffer, value, precision) - buffer));
}
