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
constexpr double PackedDegree = 10000;  // 1° as a packed DDMMSS value
constexpr double Sixty = 60;

// The number fields of one group as written, with their places (1 first).
struct AngleFields {
  double values[AngleNumberFieldsMax];
  int32_t places[AngleNumberFieldsMax];
  int count = 0;
};

int32_t FieldPlace(const char* statement, int cursor) {
  int32_t place = 1;
  for (int i = 0; i < cursor; ++i) place += statement[i] == ' ' ? 1 : 0;
  return place;
}

// The place of the first field of the group that holds minutes or seconds of
// 60 or more, 0 for none. The first field holds the two-digit pairs that the
// fields after it do not, and every later field is a pair of its own.
int32_t SixtyOrMorePlace(const AngleFields& g) {
  double rest = std::fabs(g.values[0]);
  for (int pair = g.count; pair < AngleNumberFieldsMax; ++pair) {
    if (std::fmod(rest, 100) >= Sixty) return g.places[0];
    rest = std::trunc(rest / 100);
  }
  for (int i = 1; i < g.count; ++i) {
    if (std::fabs(g.values[i]) >= Sixty) return g.places[i];
  }
  return 0;
}

int32_t FractionBeforeFieldsPlace(const AngleFields& g) {
  for (int i = 0; i + 1 < g.count; ++i) {
    if (g.values[i] != std::trunc(g.values[i])) return g.places[i];
  }
  return 0;
}

// Each field counts with its own sign, so one on the degrees alone (even on
// a zero) does not carry to the minutes and seconds.
bool SignsDiffer(const AngleFields& g) {
  bool negative = false;
  bool positive = false;
  for (int i = 0; i < g.count; ++i) {
    negative = negative || std::signbit(g.values[i]);
    positive = positive || g.values[i] > 0;
  }
  return negative && positive;
}

void NoteMisreadings(const AngleFields& g, int32_t unit, double packed, double angle,
                     CompileNotes* notes) {
  if (g.count == 0) return;
  auto note = [&](NoteKind kind, int32_t place) {
    AddNote(notes, {.kind = kind, .field = place, .unit = unit, .packed = packed, .angle = angle});
  };
  if (unit != TokDeg) {
    if (g.count > 1) note(NoteKind::DecimalFieldsJoined, g.places[0]);
    return;
  }
  if (g.count < AngleNumberFieldsMax && packed != 0 && std::fabs(packed) < PackedDegree) {
    note(NoteKind::DegreesMissing, g.places[0]);
  }
  if (int32_t place = SixtyOrMorePlace(g); place != 0) note(NoteKind::SixtyOrMore, place);
  if (int32_t place = FractionBeforeFieldsPlace(g); place != 0) {
    note(NoteKind::FractionBeforeFields, place);
  }
  if (SignsDiffer(g)) note(NoteKind::SignsDiffer, g.places[0]);
}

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

int ReadAngle(const char* statement, int* cursor, double* angle, int32_t* error,
              CompileNotes* notes) {
  double value = 0.0;
  AngleFields fields;
  for (; fields.count < AngleNumberFieldsMax; ++fields.count) {
    int peek = *cursor;
    char word[KeywordWordMax + 1];
    if (!NextWord(statement, &peek, word, KeywordWordMax, error)) return 0;
    if (IsLetter(word[0])) break;
    fields.places[fields.count] = FieldPlace(statement, *cursor);
    double& number = fields.values[fields.count];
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
  if (notes != nullptr) NoteMisreadings(fields, unit, value, *angle, notes);
  return 1;
}

int ReadMeridian(const char* statement, int* cursor, double* angle, int32_t* error,
                 CompileNotes* notes) {
  int32_t reference;
  if (!NextKeyword(statement, cursor, &reference, error)) return 0;
  if (reference != TokG && reference != TokS) {
    *error = ErrBadMeridian;
    return 0;
  }
  if (!ReadAngle(statement, cursor, angle, error, notes)) return 0;
  if (reference == TokS) *angle += DmsToRadians(SMeridianOffsetDms);
  return 1;
}
