// Decimal numbers as point files hold them: read and written without regard
// to the locale, correctly rounded both ways, with the common short numbers
// on paths of their own because a file's text costs more than its projection.
#pragma once
#include <bit>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "decimal_digits.h"

// A whole field as a finite decimal number: one optional sign, digits with an
// optional decimal point, an optional exponent. False for anything else.
bool ParseNumber(std::string_view field, double* value);

// The number at p as ParseNumber reads the common short ones, up to the first
// byte that cannot continue it: its end, or nullptr for a number that needs
// the general reader or for no number. Lets a whole line be read in one pass.
const char* ReadPlainNumber(const char* p, const char* end, double* value);

// What ReadShortDecimal may read: a sign, eight bytes of whole part, the
// point, sixteen bytes of fraction and the byte after it.
inline constexpr std::ptrdiff_t ShortDecimalBytes = 26;

// The common number, an optional minus, at most seven digits, an optional
// point and at most fifteen digits after it, read with at most three loads
// of eight bytes and no loop, as ReadPlainNumber's general reading reads it:
// its end, or nullptr for any other number, left to that reading, which
// tries this first. Inline, for a line's reader to try first too.
[[gnu::always_inline]] inline const char* ReadShortDecimal(const char* p, double* value) {
  const bool negative = *p == '-';
  p += negative ? 1 : 0;
  uint64_t word;
  std::memcpy(&word, p, sizeof word);
  const uint64_t whole = word - ZeroBytes;
  const uint64_t wholeEnds = NonDigitBytes(whole);
  if (wholeEnds == 0) return nullptr;
  const int wholeDigits = std::countr_zero(wholeEnds) / 8;
  uint64_t mantissa = wholeDigits > 0 ? EightDigitsValue(whole << (64 - 8 * wholeDigits)) : 0;
  const char* q = p + wholeDigits;
  int decimals = 0;
  if (*q == '.') {
    ++q;
    std::memcpy(&word, q, sizeof word);
    const uint64_t first = word - ZeroBytes;
    const uint64_t firstEnds = NonDigitBytes(first);
    if (firstEnds != 0) {
      decimals = std::countr_zero(firstEnds) / 8;
      if (decimals > 0) {
        mantissa = mantissa * IntegerPowers[decimals] + EightDigitsValue(first << (64 - 8 * decimals));
      }
    } else {
      std::memcpy(&word, q + 8, sizeof word);
      const uint64_t second = word - ZeroBytes;
      const uint64_t secondEnds = NonDigitBytes(second);
      if (secondEnds == 0) return nullptr;
      const int more = std::countr_zero(secondEnds) / 8;
      mantissa = mantissa * 100000000 + EightDigitsValue(first);
      if (more > 0) {
        mantissa = mantissa * IntegerPowers[more] + EightDigitsValue(second << (64 - 8 * more));
      }
      decimals = 8 + more;
    }
    q += decimals;
  }
  const int digits = wholeDigits + decimals;
  if (digits == 0 || digits > 19 || mantissa >= ExactIntegers || *q == 'e' || *q == 'E') {
    return nullptr;
  }
  const double m = static_cast<double>(mantissa);
  *value = decimals == 0 ? m * ExactPowers[0] : m / ExactPowers[decimals];
  if (negative) *value = -*value;
  return q;
}

inline constexpr int MaxPrecision = 17;
// The longest number written: a minus, 309 digits, the point and the decimals.
inline constexpr std::size_t MaxNumberChars = 330;

// Fixed notation with the given digits (0 to MaxPrecision) after the point:
// the exact value of the double rounded to nearest, ties to even. A result
// that rounds to zero carries no minus sign. WriteNumber returns the end and
// stores within MaxNumberChars of out, also beyond that end.
char* WriteNumber(char* out, double value, int precision);
void AppendNumber(std::string* out, double value, int precision);
