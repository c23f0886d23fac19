// Decimal numbers as point files hold them: read and written without regard
// to the locale, correctly rounded both ways, with the common short numbers
// on paths of their own because a file's text costs more than its projection.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "decimal_digits.h"

// A whole field as a finite decimal number: one optional sign, digits with an
// optional decimal point, an optional exponent. False for anything else,
// leaving *value as it was.
bool ParseNumber(std::string_view field, double* value);

// What ReadShortDecimal may read: a sign, eight bytes of whole part, the
// point, sixteen bytes of fraction and the byte after it.
inline constexpr std::ptrdiff_t ShortDecimalBytes = 26;

// The common number, an optional minus, at most seven digits, an optional
// point and at most fifteen digits after it, read with at most three loads
// of eight bytes and no loop, as ReadGeneralNumber reads it: its end, or
// nullptr for any other number, left to that reading.
[[gnu::always_inline]] inline const char* ReadShortDecimal(const char* p, double* value) {
  const bool negative = *p == '-';
  p += negative ? 1 : 0;
  uint64_t mantissa = 0;
  const int wholeDigits = ReadDigitWord(p, &mantissa);
  if (wholeDigits == 8) return nullptr;
  const char* q = p + wholeDigits;
  int decimals = 0;
  if (*q == '.') {
    ++q;
    decimals = ReadDigitWord(q, &mantissa);
    if (decimals == 8) {
      const int more = ReadDigitWord(q + 8, &mantissa);
      if (more == 8) return nullptr;
      decimals += more;
    }
    q += decimals;
  }
  const int digits = wholeDigits + decimals;
  if (digits == 0 || *q == 'e' || *q == 'E' ||
      !DecimalValue(mantissa, digits, -decimals, negative, value)) {
    return nullptr;
  }
  return q;
}

// Any sign, digits, an optional point and an optional exponent, as
// ReadPlainNumber reads them where ReadShortDecimal does not.
const char* ReadGeneralNumber(const char* p, const char* end, double* value);

// The number at p as ParseNumber reads the common short ones, up to the first
// byte that cannot continue it: its end, or nullptr for a number that needs
// the general reader or for no number. Inline, so that a line's reader takes
// the short path with no call. Lets a whole line be read in one pass.
[[gnu::always_inline]] inline const char* ReadPlainNumber(const char* p, const char* end,
                                                      double* value) {
  if (end - p >= ShortDecimalBytes) {
    if (const char* stop = ReadShortDecimal(p, value)) return stop;
  }
  return ReadGeneralNumber(p, end, value);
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
