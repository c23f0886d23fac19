// Plane formulas: the six-parameter affine step and the polynomial steps in
// complex and in general form. They change x and y and never the height.
#pragma once
#include <cstdint>

#include "ruvize.hpp"
#include "steps/step.h"
#include "steps/step_inversion.h"
#include "steps/step_statement.h"

template <class T>
void ApplyAffine(T* p, const AffineParams& s) {
  const T x = p[0];
  const T y = p[1];
  p[0] = s.x0 + s.m11 * x + s.m12 * y;
  p[1] = s.y0 + s.m21 * x + s.m22 * y;
}

// The polynomials read the centred and scaled coordinates (u, v) from the
// point and write (x', y') over them. The coefficients are pairs: complex
// (real, imaginary) for degree + 1 terms, or (x', y') for every term of the
// general form, by total degree and within it by rising power of v.
void EvalComplexPolynomial(double* point, int32_t degree, const double* coef);
void EvalPolynomialPair(double* point, int32_t degree, const double* coef);

// FORMEL PLAN [INVERS] 6-PAR label x0 m11 m12 y0 m21 m22.
struct AffineUnit : PointUnit {
  static constexpr bool Lanes = true;
  static constexpr int32_t Mixes = PlaneCoordinateFlags;
  static constexpr StepKind Kinds[] = {{StepAffine, ruvize::Keyword::SixPar, false}};
  static constexpr int32_t Family = TokPlan;
  static constexpr int32_t Keywords[] = {Tok6Par};
  static int Compile(StepStatement& s);
  // The written parameters with INVERS turned; 111 for a matrix too near
  // singular, or too large, to invert in doubles.
  static int Invert(const Step* step, StepInversion& inversion);
  static void Describe(const Step* step, ruvize::StepDescription* d);
  template <class T>
  static void Run(const Step* step, T* p) {
    ApplyAffine(p, static_cast<const AffineStep*>(step)->params);
  }
};

// The polynomials work on coordinates centred and scaled at compile time; the
// result is not scaled back. One point at a time.
struct PolynomialUnit : PointUnit {
  static constexpr int32_t Mixes = PlaneCoordinateFlags;
  static constexpr StepKind Kinds[] = {{StepComplexPolynomial, ruvize::Keyword::Konform, false},
                                       {StepPolynomial, ruvize::Keyword::Polynom, false},
                                       {StepPairedPolynomial, ruvize::Keyword::Apolynom, false}};
  static constexpr int32_t Family = TokPlan;
  static constexpr int32_t Keywords[] = {TokKonform, TokPolynom, TokApolynom};
  static int Compile(StepStatement& s);
  // A fitted polynomial has no closed-form inverse.
  static int Invert(const Step*, StepInversion& inversion) { return RefuseInverse(inversion); }
  static void Describe(const Step* step, ruvize::StepDescription* d);
  static void Run(const Step* step, double* p);
};
