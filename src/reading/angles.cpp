#include "reading/angles.h"

#include <cmath>

#include "common/char_class.h"
#include "ruvize_error_codes.h"
#include "reading/fields.h"

namespace {

// The unit factors as the description language defines them. The GON and DPT
// factors lie one unit in the last place above the doubles nearest to π/200
// and π/180; results must match them, so they are not recomputed from π.
constexpr double GonFactor = 0.01570796326794897;
constexpr double SecondFactor = 4.84813681109536e-06;
constexpr double DegreeFactor = 0.0174532925199433;
constexpr double MinuteFactor = 0.0002908882086657216;

constexpr int AngleNumberFieldsMax = 3;
constexpr double SMeridianOffsetDms = 180329.8;

// Packed DDMM.mmm: value − 40·DD is the count of minutes.
double DmpToRadians(double value) {
  double whole;
  std::modf(value, &whole);
  double degrees;
  std::modf(whole * 0.01, &degrees);
  return (value - 40 * degrees) * MinuteFactor;
}

}  // namespace

// Quotients and remainders truncate toward zero, so every part carries the
// sign. They are taken in doubles: exact for every value whose integer part
// fits 32 bits, and no undefined conversion for those that do not.
double DmsToRadians(double value) {
  const double a = std::trunc(value);
  const double hundreds = std::trunc(a / 100);
  const double seconds =
      std::fmod(a, 100) + 60 * hundreds - 2400 * std::trunc(hundreds / 100);
  return ((value - a) + seconds) * SecondFactor;
}

double AngleToRadians(int32_t unit, double value) {
  switch (unit) {
    case TokDeg: return DmsToRadians(value);
    case TokGon: return value * GonFactor;
    case TokSec: return value * SecondFactor;
    case TokDpt: return value * DegreeFactor;
    case TokDmp: return DmpToRadians(value);
    default: return 0.0;
  }
}

int ReadAngle(const char* statement, int* cursor, double* angle, int32_t* error) {
  double value = 0.0;
  for (int remaining = AngleNumberFieldsMax; remaining > 0; --remaining) {
    int peek = *cursor;
    char word[KeywordWordMax + 1];
    if (!NextWord(statement, &peek, word, KeywordWordMax, error)) return 0;
    if (IsLetter(word[0])) break;
    double number;
    NextNumber(statement, cursor, &number, error);
    value = value * 100 + number;
  }
  int32_t unit;
  if (!NextKeyword(statement, cursor, &unit, error)) return 0;
  if (unit != TokDeg && unit != TokGon && unit != TokSec) {
    *error = ErrBadAngleUnit;
    return 0;
  }
  *angle = AngleToRadians(unit, value);
  return 1;
}

int ReadMeridian(const char* statement, int* cursor, double* angle, int32_t* error) {
  int32_t reference;
  if (!NextKeyword(statement, cursor, &reference, error)) return 0;
  if (reference != TokG && reference != TokS) {
    *error = ErrBadMeridian;
    return 0;
  }
  if (!ReadAngle(statement, cursor, angle, error)) return 0;
  if (reference == TokS) *angle += DmsToRadians(SMeridianOffsetDms);
  return 1;
}
