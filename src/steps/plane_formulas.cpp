/*
 * Compiles, reverses, describes and evaluates the steps that map p[0] and p[1] in the plane: an
 * affine map, and polynomials about a centre. Compile reads a statement's fields into a step it
 * appends to the chain, and Run later works from that step alone. An affine step keeps its
 * parameters as written beside those it applies, so a reversal starts again from the written ones.
 * A polynomial step holds interleaved coefficient pairs, the layout both evaluators index.
 */
#include "steps/plane_formulas.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "ruvize_error_codes.h"
#include "reading/fields.h"
#include "steps/append_step.h"
#include "steps/describe.h"
#include "steps/formula_statement.h"

void EvalComplexPolynomial(double* p, int32_t degree, const double* coef) {
  const double u = p[0];
  const double v = p[1];
  double re = 0.0;
  double im = 0.0;
  // Horner's rule from the highest term down. With terms (1, 0) and (0, 2) at (3, 4), the sum goes
  // from (0, 2) to (-7, 6). The new real part waits in r because the imaginary part still needs
  // the old one.
  for (int32_t j = degree; j >= 0; --j) {
    const double r = coef[2 * static_cast<std::size_t>(j)] + u * re - v * im;
    im = coef[2 * static_cast<std::size_t>(j) + 1] + v * re + u * im;
    re = r;
  }
  p[0] = re;
  p[1] = im;
}

namespace {

// x^k, k >= 0, by squaring: the same bits on every platform, as a C runtime's
// pow need not give, and correctly rounded up to the squares.
double IntegerPower(double x, int32_t k) {
  double result = 1.0;
  // Each set bit of k multiplies in the current square: k = 5 takes x and x^4. For k = 0 the
  // result is 1, even at x = 0.
  for (; k > 0; k >>= 1) {
    if (k & 1) result *= x;
    x *= x;
  }
  return result;
}

}  // namespace

void EvalPolynomialPair(double* p, int32_t degree, const double* coef) {
  const double u = p[0];
  const double v = p[1];
  double x = 0.0;
  double y = 0.0;
  for (int32_t d = degree; d >= 0; --d) {
    // The lower degrees fill d(d + 1)/2 pairs, so degree 2 starts at pair 3 with u^2, then uv and
    // v^2. The casts come first to keep the product out of 32 bits.
    const std::size_t first = static_cast<std::size_t>(d) * (static_cast<std::size_t>(d) + 1) / 2;
    for (int32_t m = d; m >= 0; --m) {
      const double term = IntegerPower(u, d - m) * IntegerPower(v, m);
      const double* pair = coef + 2 * (first + static_cast<std::size_t>(m));
      x += pair[0] * term;
      y += pair[1] * term;
    }
  }
  p[0] = x;
  p[1] = y;
}

namespace {

// Replaces the written parameters by those of the inverse mapping; refuses a
// determinant that is not finite or too small to divide by, and an inverse
// whose parameters overflow (an overflowing determinant once made every
// point (0, 0)).
int InvertAffine(AffineParams* s, int32_t* error) {
  const double det = s->m11 * s->m22 - s->m12 * s->m21;
  // v aliases *s, so the formulas must read this copy: m22 needs the old m11 after it is
  // overwritten. The copy also restores *s on refusal. For x' = 10 + 2x, y' = 8 + 4y the inverse
  // has offsets -5 and -2, factors 0.5 and 0.25.
  const AffineParams w = *s;
  AffineParams& v = *s;
  if (std::isfinite(det) && std::fabs(det) > SmallestNormal) {
    v.x0 = (w.m12 * w.y0 - w.x0 * w.m22) / det;
    v.y0 = (w.x0 * w.m21 - w.m11 * w.y0) / det;
    v.m11 = w.m22 / det;
    v.m22 = w.m11 / det;
    v.m12 = -w.m12 / det;
    v.m21 = -w.m21 / det;
    // A determinant that passes can still be small enough for a quotient to overflow.
    if (std::isfinite(v.x0) && std::isfinite(v.y0) && std::isfinite(v.m11) &&
        std::isfinite(v.m12) && std::isfinite(v.m21) && std::isfinite(v.m22)) {
      return 1;
    }
  }
  *s = w;
  *error = ErrNoInverse;
  return 0;
}

// The params of the written mapping, or of its inverse.
int SetUpAffine(AffineStep* s, bool inverse, int32_t* error) {
  s->params = s->written;
  s->inverse = inverse;
  return inverse ? InvertAffine(&s->params, error) : 1;
}

int CompileAffine(const char* st, int* cursor, bool inverse, Step** link, int32_t* error) {
  int32_t label;
  if (!NextKeyword(st, cursor, &label, error)) return 0;
  // The label is checked but not stored; the test needs the accepted tokens to be numbered
  // contiguously.
  if (label < TokAffin || label > TokTranslation) {
    *error = ErrBadKeyword;
    return 0;
  }
  auto* s = AppendStep<AffineStep>(link, StepAffine, error);
  if (s == nullptr) return 0;
  AffineParams& w = s->written;
  double* written[] = {&w.x0, &w.m11, &w.m12, &w.y0, &w.m21, &w.m22};
  for (double* value : written) {
    if (!NextNumber(st, cursor, value, error)) return 0;
  }
  return SetUpAffine(s, inverse, error);
}

// Whether at least `needed` fields follow the cursor.
bool HasFields(const char* st, int cursor, int64_t needed) {
  // The cursor is a copy, so looking ahead leaves the caller's position alone.
  for (; needed > 0; --needed) {
    if (!SkipField(st, &cursor)) return false;
  }
  return true;
}

int CompilePolynomial(const char* st, int* cursor, int32_t kind, bool inverse, Step** link,
                      int32_t* error) {
  if (inverse) {
    *error = ErrInversNotAllowed;
    return 0;
  }
  int32_t degree;
  double k;
  if (!NextInteger(st, cursor, &degree, error) || !NextNumber(st, cursor, &k, error)) return 0;
  if (k <= 0) {
    *error = ErrZeroDivisor;
    return 0;
  }
  if (degree < 0) {
    *error = ErrBadKeyword;
    return 0;
  }
  const int64_t n = degree;
  // Degree 3 gives 4 complex terms or 10 general ones. In 64 bits the product cannot overflow,
  // even at the largest 32-bit degree.
  const int64_t count = kind == TokKonform ? n + 1 : (n + 1) * (n + 2) / 2;
  // The step is sized by the degree: a degree the statement cannot fill ends
  // it early, so no absurd allocation is attempted.
  if (!HasFields(st, *cursor, 2 + 2 * count)) {
    *error = ErrBadEnd;
    return 0;
  }
  // A 32-bit size cannot hold every statement's worth of pairs.
  constexpr uint64_t PairsMax = (SIZE_MAX - sizeof(PolynomialStep)) / (2 * sizeof(double));
  // Keeps the byte count below from wrapping to a small allocation that the coefficient loops
  // would overrun.
  if (static_cast<uint64_t>(count) > PairsMax) {
    *error = ErrNoMemory;
    return 0;
  }
  const std::size_t pairs = static_cast<std::size_t>(count);
  // The keyword doubles as the step type, so TokKonform must equal StepComplexPolynomial for Run
  // and Describe to choose the right form.
  auto* s = AppendStep<PolynomialStep>(link, kind, error, pairs * 2 * sizeof(double));
  if (s == nullptr) return 0;
  s->degree = degree;
  s->scale = k;
  s->invScale = 1 / k;
  if (!NextNumberPair(st, cursor, &s->centreX, &s->centreY, error)) return 0;
  double* coef = PolynomialCoefficients(s);
  if (kind == TokPolynom) {
    // Written as every x' coefficient, then every y' coefficient.
    for (std::size_t i = 0; i < 2 * pairs; ++i) {
      // Interleaves the two lists: with 10 pairs, field 3 goes to coef[6] and field 13 to coef[7],
      // the x' and y' of the same term.
      if (!NextNumber(st, cursor, &coef[2 * (i % pairs) + i / pairs], error)) return 0;
    }
    return 1;
  }
  for (std::size_t i = 0; i < pairs; ++i) {
    if (!NextNumberPair(st, cursor, &coef[2 * i], &coef[2 * i + 1], error)) return 0;
  }
  return 1;
}

}  // namespace

int AffineUnit::Compile(StepStatement& s) {
  return CompileAffine(s.statement, s.cursor, s.inverse, s.link, s.error);
}

int AffineUnit::Invert(const Step* step, StepInversion& inversion) {
  const auto& s = *static_cast<const AffineStep*>(step);
  // Recomputing from the written parameters means that reversing twice gives back exactly the
  // first ones, with no rounding from a second inversion.
  AffineStep* inverse = AppendCopy(s, StepAffine, inversion.link, inversion.error);
  return inverse != nullptr && SetUpAffine(inverse, !s.inverse, inversion.error);
}

int PolynomialUnit::Compile(StepStatement& s) {
  return CompilePolynomial(s.statement, s.cursor, s.keyword, s.inverse, s.link, s.error);
}

void AffineUnit::Describe(const Step* step, ruvize::StepDescription* d) {
  const auto* s = static_cast<const AffineStep*>(step);
  const AffineParams& w = s->written;
  d->method = "affine (six parameters)";
  AddMetres(d, OperandName::X0, w.x0);
  AddOperand(d, OperandName::M11, w.m11);
  AddOperand(d, OperandName::M12, w.m12);
  AddMetres(d, OperandName::Y0, w.y0);
  AddOperand(d, OperandName::M21, w.m21);
  AddOperand(d, OperandName::M22, w.m22);
}

void PolynomialUnit::Describe(const Step* step, ruvize::StepDescription* d) {
  const auto* s = static_cast<const PolynomialStep*>(step);
  d->method = s->type == StepComplexPolynomial ? "complex polynomial" : "polynomial pair";
  AddOperand(d, OperandName::Degree, s->degree);
  AddMetres(d, OperandName::Scale, s->scale);
  AddMetres(d, OperandName::CentreX, s->centreX);
  AddMetres(d, OperandName::CentreY, s->centreY);
  const int64_t n = s->degree;
  const int64_t terms = s->type == StepComplexPolynomial ? n + 1 : (n + 1) * (n + 2) / 2;
  const double* coef = PolynomialCoefficients(s);
  d->coefficients.assign(coef, coef + 2 * terms);
}

void PolynomialUnit::Run(const Step* step, double* p) {
  const auto* s = static_cast<const PolynomialStep*>(step);
  p[0] = (p[0] - s->centreX) * s->invScale;
  p[1] = (p[1] - s->centreY) * s->invScale;
  if (step->type == StepComplexPolynomial) {
    EvalComplexPolynomial(p, s->degree, PolynomialCoefficients(s));
  } else {
    // Both general kinds come here, since Compile has already brought their differing field orders
    // to one layout.
    EvalPolynomialPair(p, s->degree, PolynomialCoefficients(s));
  }
}
