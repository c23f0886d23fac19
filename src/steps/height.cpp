#include "steps/height.h"

#include <cmath>

#include "common/char_class.h"
#include "ruvize_error_codes.h"
#include "reading/fields.h"
#include "steps/append_step.h"
#include "steps/describe.h"
#include "steps/formula_statement.h"

namespace {

int AppendSetHeight(double height, Step** link, int32_t* error) {
  auto* s = AppendStep<SetHeightStep>(link, StepSetHeight, error);
  if (s == nullptr) return 0;
  s->height = height;
  return 1;
}

// The written formula, or its inverse.
int SetUpHeightFormula(HeightFormulaStep* s, bool inverse, int32_t* error) {
  const double a = s->writtenA;
  const double b = s->writtenB;
  s->inverse = inverse;
  s->factor = a;
  s->addend = b;
  if (!inverse) return 1;
  if (std::fabs(a) <= SmallestNormal) {
    *error = ErrBadHeightFactor;
    return 0;
  }
  s->factor = 1 / a;
  s->addend = -b / a;
  return 1;
}

}  // namespace

int SetHeightUnit::Compile(StepStatement& s) {
  const char* st = s.statement;
  int* cursor = s.cursor;
  int32_t* error = s.error;
  int32_t kind;
  if (!NextKeyword(st, cursor, &kind, error)) return 0;
  if (kind != TokNormal && kind != TokEllipsoid) {
    *error = ErrBadKeyword;
    return 0;
  }
  *s.heightKind = kind;
  // Only a field that begins with a digit is a value: "-5" is a bad keyword.
  if (IsDigit(st[*cursor])) {
    double value;
    return NextNumber(st, cursor, &value, error) && AppendSetHeight(value, s.link, error);
  }
  int32_t word;
  if (!NextKeyword(st, cursor, &word, error)) return 0;
  return word == TokOdef ? AppendSetHeight(UndefinedHeight, s.link, error) : 1;
}

int HeightFormulaUnit::Compile(StepStatement& statement) {
  const char* st = statement.statement;
  int* cursor = statement.cursor;
  int32_t* error = statement.error;
  const bool inverse = statement.inverse;
  auto* s = AppendStep<HeightFormulaStep>(statement.link, StepHeightFormula, error);
  if (s == nullptr) return 0;
  if (!NextNumber(st, cursor, &s->writtenB, error)) return 0;
  if (!NextNumber(st, cursor, &s->writtenA, error)) return 0;
  return SetUpHeightFormula(s, inverse, error);
}

int HeightFormulaUnit::Invert(const Step* step, StepInversion& inversion) {
  const auto& s = *static_cast<const HeightFormulaStep*>(step);
  HeightFormulaStep* inverse = AppendCopy(s, StepHeightFormula, inversion.link, inversion.error);
  return inverse != nullptr && SetUpHeightFormula(inverse, !s.inverse, inversion.error);
}

void HeightFormulaUnit::Describe(const Step* step, ruvize::StepDescription* d) {
  const auto* s = static_cast<const HeightFormulaStep*>(step);
  d->method = "linear height formula h' = a h + b";
  AddMetres(d, OperandName::B, s->writtenB);
  AddOperand(d, OperandName::A, s->writtenA);
}

void SetHeightUnit::Describe(const Step* step, ruvize::StepDescription* d) {
  const double height = static_cast<const SetHeightStep*>(step)->height;
  d->method = "set height";
  if (height == UndefinedHeight) d->label = ruvize::NameOf(ruvize::Keyword::Odef);
  AddMetres(d, OperandName::Height, height);
}
