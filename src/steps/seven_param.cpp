/*
 * Turns seven written parameters into a translation, a rotation matrix and a scale factor, and
 * builds the steps that apply them. The forward and inverse steps hold the same parameters and
 * differ in their type, which Run tests to choose the formula. The written values stay in the step
 * for Describe, as the matrix no longer shows the angles.
 */
#include "steps/seven_param.h"

#include <cmath>

#include "ruvize_error_codes.h"
#include "reading/angles.h"
#include "reading/fields.h"
#include "steps/append_step.h"
#include "steps/describe.h"
#include "steps/formula_statement.h"
#include "steps/lanes.h"

namespace {

constexpr double PartsPerMillion = 0.000001;

}  // namespace

SevenParams MakeSevenParams(double tx, double ty, double tz, double rx, double ry, double rz,
                            double s) {
  const double alpha = AngleToRadians(TokSec, rx);
  const double beta = AngleToRadians(TokSec, ry);
  const double gamma = AngleToRadians(TokSec, rz);
  // The nine products below are stored row by row, as both formulas index them. With gamma at 90
  // degrees and the other angles 0, the point (1, 0, 0) becomes (0, -1, 0). The matrix must stay
  // orthonormal, because the inverse uses its transpose.
  const double ca = Cos(alpha), sa = Sin(alpha);
  const double cb = Cos(beta), sb = Sin(beta);
  const double cg = Cos(gamma), sg = Sin(gamma);
  // Rz(gamma) Ry(beta) Rx(alpha), exact: a positive angle turns the axes.
  return SevenParams{
      {tx, ty, tz},
      {cb * cg, ca * sg + sa * sb * cg, sa * sg - ca * sb * cg,
       -cb * sg, ca * cg - sa * sb * sg, sa * cg + ca * sb * sg,
       sb, -sa * cb, ca * cb},
      1 + s * PartsPerMillion,
  };
}

int SevenParamUnit::Compile(StepStatement& statement) {
  const char* st = statement.statement;
  int* cursor = statement.cursor;
  int32_t* error = statement.error;
  int32_t count;
  if (!NextInteger(st, cursor, &count, error)) return 0;
  if (count != SevenParamCount) {
    *error = ErrBadKeyword;
    return 0;
  }
  // INVERS changes the type alone; the parameters are read and prepared as for the forward step.
  const int32_t type = statement.inverse ? StepSevenParamInverse : StepSevenParamForward;
  auto* s = AppendStep<SevenParamStep>(statement.link, type, error);
  if (s == nullptr) return 0;
  double* v = s->written;
  for (int i = 0; i < SevenParamCount; ++i) {
    if (!NextNumber(st, cursor, &v[i], error)) return 0;
  }
  s->params = MakeSevenParams(v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
  return 1;
}

// A scale correction of -10^6 ppm or below scales by 0 or less: the way back
// would divide by it.
int SevenParamUnit::Invert(const Step* step, StepInversion& inversion) {
  const auto* s = static_cast<const SevenParamStep*>(step);
  const double scale = s->params.scale;
  // Written as a negated test so that a NaN scale is refused too. An inverse step needs no test,
  // since its reversal multiplies by the scale.
  if (step->type == StepSevenParamForward && !(scale > 0 && std::isfinite(scale))) {
    return RefuseInverse(inversion);
  }
  const int32_t type =
      step->type == StepSevenParamForward ? StepSevenParamInverse : StepSevenParamForward;
  return AppendCopy(*s, type, inversion.link, inversion.error) != nullptr;
}

void SevenParamUnit::Describe(const Step* step, ruvize::StepDescription* d) {
  const auto* s = static_cast<const SevenParamStep*>(step);
  static constexpr OperandName Names[SevenParamCount] = {
      OperandName::Tx, OperandName::Ty, OperandName::Tz,   OperandName::Rx,
      OperandName::Ry, OperandName::Rz, OperandName::Scale};
  static constexpr const char* Units[SevenParamCount] = {"m",      "m",      "m",  "arcsec",
                                                         "arcsec", "arcsec", "ppm"};
  d->method = "seven-parameter similarity (coordinate frame rotation)";
  // Names, Units and the written values share one index, so their orders must agree with the
  // statement's.
  for (int i = 0; i < SevenParamCount; ++i) AddOperand(d, Names[i], s->written[i], Units[i]);
}
