// Decimal digits as point files hold them, eight at a time in the bytes of
// a 64-bit word, for the readers and writers of numbers.
#pragma once
#include <bit>
#include <cstdint>
#include <cstring>

// Powers of ten that doubles hold exactly.
inline constexpr double ExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                         1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
inline constexpr int MaxExactPower = 22;
// Integers below this are exact doubles.
inline constexpr uint64_t ExactIntegers = uint64_t{1} << 53;

// Eight '0's, one in each byte.
inline constexpr uint64_t ZeroBytes = 0x3030303030303030ull;

inline constexpr uint64_t IntegerPowers[] = {1ull,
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
                                             100000000000000000ull,
                                             1000000000000000000ull,
                                             10000000000000000000ull};

// Bytes that are no digit, given as byte values less '0': their high bits.
// A borrow or a carry only runs into the bytes after the first of them.
[[gnu::always_inline]] inline uint64_t NonDigitBytes(uint64_t values) {
  return (values | (values + 0x7676767676767676ull)) & 0x8080808080808080ull;
}

// The value of eight digits given as byte values, the first in the lowest
// byte: pairs, then fours, then the eight, each step in every lane at once.
[[gnu::always_inline]] inline uint32_t EightDigitsValue(uint64_t digits) {
  digits = digits * 10 + (digits >> 8);
  digits = ((digits & 0x000000FF000000FFull) * (100 + (1000000ull << 32)) +
            ((digits >> 16) & 0x000000FF000000FFull) * (1 + (10000ull << 32))) >>
           32;
  return static_cast<uint32_t>(digits);
}

// The digits that begin the eight bytes at p, appended to *mantissa (which
// wraps past 19 digits, a count the callers refuse): how many, 8 when all
// eight are. The first byte that is no digit ends them, whatever the bytes
// after it are, and no branch depends on how many there are.
[[gnu::always_inline]] inline int ReadDigitWord(const char* p, uint64_t* mantissa) {
  uint64_t word;
  std::memcpy(&word, p, sizeof word);
  const uint64_t values = word - ZeroBytes;
  const uint64_t ends = NonDigitBytes(values);
  const int count = ends == 0 ? 8 : std::countr_zero(ends) / 8;
  if (count > 0) {
    *mantissa = *mantissa * IntegerPowers[count] + EightDigitsValue(values << (64 - 8 * count));
  }
  return count;
}

// mantissa times 10^scale, correctly rounded by one multiplication or
// division of exact doubles, with the sign: false where that cannot be, for
// more than 19 digits (leading zeros count), a mantissa from 2^53 on or a
// power of ten beyond 22.
[[gnu::always_inline]] inline bool DecimalValue(uint64_t mantissa, int digits, int scale,
                                                bool negative, double* value) {
  if (digits > 19 || mantissa >= ExactIntegers) return false;
  const double m = static_cast<double>(mantissa);
  if (scale >= 0 && scale <= MaxExactPower) {
    *value = m * ExactPowers[scale];
  } else if (scale < 0 && scale >= -MaxExactPower) {
    *value = m / ExactPowers[-scale];
  } else {
    return false;
  }
  if (negative) *value = -*value;
  return true;
}
