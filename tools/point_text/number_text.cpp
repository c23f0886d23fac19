#include "number_text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "decimal_digits.h"

namespace {

static_assert(MaxNumberChars >= 1 + 309 + 1 + MaxPrecision);

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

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

// The eight decimal digits of value (below 10^8) as byte values, the first
// in the lowest byte: the halves of four, their pairs and the pairs' digits
// each split in every lane at once by multiplying with reciprocals.
[[gnu::always_inline]] inline uint64_t EightDigits(uint32_t value) {
  const uint64_t halves = (value / 10000) | (uint64_t{value % 10000} << 32);
  const uint64_t hundreds = ((halves * 5243) >> 19) & 0x0000007F0000007Full;
  const uint64_t pairs = hundreds | ((halves - hundreds * 100) << 16);
  const uint64_t tens = ((pairs * 103) >> 10) & 0x000F000F000F000Full;
  return tens | ((pairs - tens * 10) << 8);
}

// The last count (1 to 8) of value's eight digits; stores eight bytes.
[[gnu::always_inline]] inline char* WriteDigitBlock(char* p, uint32_t value, int count) {
  const uint64_t text = (EightDigits(value) | ZeroBytes) >> (8 * (8 - count));
  std::memcpy(p, &text, sizeof text);
  return p + count;
}

// value in exactly count digits (value below 10^count), leading zeros
// included; stores up to seven bytes beyond them.
[[gnu::always_inline]] inline char* WriteDigits(char* p, uint64_t value, int count) {
  uint32_t blocks[3];
  int full = 0;
  for (; count > 8; count -= 8) {
    blocks[full++] = static_cast<uint32_t>(value % 100000000);
    value /= 100000000;
  }
  p = WriteDigitBlock(p, static_cast<uint32_t>(value), count);
  while (full > 0) p = WriteDigitBlock(p, blocks[--full], 8);
  return p;
}

// At least one: zero has the digit count of one, which an odd number shares
// with the even one below it.
int DigitCount(uint64_t value) {
  value |= 1;
  const int guess = (std::bit_width(value) * 1233) >> 12;  // bits times log10(2)
  return guess + (value >= IntegerPowers[guess] ? 1 : 0);
}

char* WriteFixed(char* p, uint64_t whole, uint64_t fraction, int precision) {
  p = WriteDigits(p, whole, DigitCount(whole));
  if (precision == 0) return p;
  *p++ = '.';
  return WriteDigits(p, fraction, precision);
}

// The integer part and the fraction scaled by 10^precision and rounded, in
// floating point: the integer part and the fraction are exact, and so is
// the rounding unless the scaled fraction lies within its own rounding of a
// half. False then, from 2^53 on, and beyond 15 decimals, where halves are
// no longer doubles.
bool SplitFixed(double magnitude, int precision, uint64_t* whole, uint64_t* fraction) {
  constexpr int MaxSplitPrecision = 15;
  if (!(magnitude < static_cast<double>(ExactIntegers)) || precision > MaxSplitPrecision) {
    return false;
  }
  uint64_t integer = static_cast<uint64_t>(magnitude);
  const double scaled = (magnitude - static_cast<double>(integer)) * ExactPowers[precision];
  // Adding and taking away 2^52 rounds to nearest, ties to even.
  constexpr double Rounder = 0x1p52;
  const double nearest = (scaled + Rounder) - Rounder;
  if (0.5 - std::fabs(scaled - nearest) <= scaled * 0x1p-52) return false;
  uint64_t digits = static_cast<uint64_t>(nearest);
  if (digits == IntegerPowers[precision]) {
    ++integer;
    digits = 0;
  }
  *whole = integer;
  *fraction = digits;
  return true;
}

// The digits from p appended to *mantissa, as ReadDigitWord appends them;
// returns where they end. A word at a time while eight bytes remain.
const char* ReadDigits(const char* p, const char* end, uint64_t* mantissa) {
  while (end - p >= 8) {
    const int count = ReadDigitWord(p, mantissa);
    p += count;
    if (count < 8) return p;
  }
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
const char* ReadGeneralNumber(const char* p, const char* end, double* value) {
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
  return DecimalValue(mantissa, digits, scale, negative, value) ? p : nullptr;
}

// The readers store what they read of a field's start ("7" of "7abc"), so the
// value is read aside and stored only for a whole number.
bool ParseNumber(std::string_view field, double* value) {
  const char* end = field.data() + field.size();
  double read;
  if (ReadPlainNumber(field.data(), end, &read) == end) {
    *value = read;
    return true;
  }
  // from_chars takes a minus but no plus; either way a number has one sign.
  bool negative = false;
  if (!field.empty() && (field.front() == '+' || field.front() == '-')) {
    negative = field.front() == '-';
    field.remove_prefix(1);
  }
  if (field.empty() || field.front() == '+' || field.front() == '-') return false;
  auto [stop, error] = std::from_chars(field.data(), end, read);
  if (error != std::errc() || stop != end || !std::isfinite(read)) return false;
  *value = negative ? -read : read;
  return true;
}

char* WriteNumber(char* out, double value, int precision) {
  const double magnitude = std::fabs(value);
  uint64_t whole, fraction;
  if (!SplitFixed(magnitude, precision, &whole, &fraction)) {
    uint64_t scaled;
    if (!ScaledInteger(magnitude, precision, &scaled)) {
      // Only large magnitudes come here, which never round to zero.
      auto [end, error] =
          std::to_chars(out, out + MaxNumberChars, value, std::chars_format::fixed, precision);
      if (error != std::errc()) return std::copy_n("nan", 3, out);
      return end;
    }
    whole = scaled / IntegerPowers[precision];
    fraction = scaled % IntegerPowers[precision];
  }
  if (std::signbit(value) && (whole | fraction) != 0) *out++ = '-';
  return WriteFixed(out, whole, fraction, precision);
}

void AppendNumber(std::string* out, double value, int precision) {
  char buffer[MaxNumberChars];
  out->append(buffer, static_cast<std::size_t>(WriteNumber(buffer, value, precision) - buffer));
}
