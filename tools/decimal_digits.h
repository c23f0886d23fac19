// Decimal digits as point files hold them, eight at a time in the bytes of
// a 64-bit word, for the readers and writers of numbers.
#pragma once
#include <cstdint>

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
