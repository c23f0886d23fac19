// Hotine oblique Mercator: a cylinder touching the ellipsoid along an oblique
// central line, given by its centre and azimuth or by two points on it.
#pragma once

#include "projections/latitude_series.h"
#include "projections/origin.h"
#include "projections/turns.h"
#include "projections/unit.h"
#include "reading/keywords.h"
#include "ruvize.hpp"
#include "steps/step.h"

struct ObliqueMercatorParams {
  double hotineA;  // length unit of a
  double hotineB;
  double hotineE;
  double cosGamma0;  // γ0: azimuth of the central line on the aposphere
  double sinGamma0;
  double cosAlphaC;  // αc: its azimuth at the centre, which rotates (u, v) into (x, y)
  double sinAlphaC;
  ConformalSeries conformal;  // to the conformal latitude forward; back inverse
};

// Types 11 and 45. The central meridian is the λ0 of the set-up, never
// wrapped.
struct ObliqueMercatorStep : Step {
  ProjectionOrigin origin;
  // What the statement gave, which the set-up does not keep: for writing the
  // step out again.
  double a;
  double f;
  double k0;
  bool azimuthForm;
  double angles[5];  // αc, φc, λc, or φc, φ1, λ1, φ2, λ2
  // The two-point form's line as its centre and azimuth there.
  double centreLongitude;
  double centreAzimuth;
  ObliqueMercatorParams params;
};

// Azimuth form: first is αc and second λc, phi2 and lam2 are unused.
// Two-point form: (first, second) and (phi2, lam2) are the points.
// Writes λ0 into *lam0, and λc and αc into *lamC and *alphaC.
void SetupObliqueMercator(bool forward, double a, double f, double k0, double phiC,
                          bool azimuthForm, double first, double second, double phi2,
                          double lam2, double* lam0, double* lamC, double* alphaC,
                          ObliqueMercatorParams* params);
namespace oblique_detail {

// The double nearest to −π/2, the south pole as descriptions give it: the
// quarter-turn bound lies beyond it, and its t would be the tangent of an
// angle just past a quarter turn, negative, with a NaN power.
constexpr double SouthPole = -NearestHalfPi;
// 2^−52: |U'| this close to 1 is the image of a pole.
constexpr double PoleTolerance = 2.220446049250313e-16;

// atan2(y, x) for the angles along the central line, which pass a quarter
// turn where the cosine x changes sign. Where x is positive the result is
// atan(y/x) to the bit, as it always was; atan2 would move one in seven by
// an ulp.
template <class T>
T QuadrantAtan(T y, T x) {
  const T angle = Atan(y / x);
  return Select(x < 0, angle + Select(y < 0, T(-HalfTurn), T(HalfTurn)), angle);
}

}  // namespace oblique_detail

// Latitude and λ − λ0 (not folded) to x, y from where the central line meets
// the aposphere's equator.
template <class T>
void ObliqueMercatorForward(T* point, const ObliqueMercatorParams& params) {
  using namespace oblique_detail;
  const T phi = point[0];
  const T lam = point[1];
  const double A = params.hotineA;
  const double B = params.hotineB;
  const T Q = params.hotineE / Pow(ConformalT(phi, params.conformal), B);
  const T S = (Q - 1 / Q) * 0.5;
  T V, cosBLam;
  SinCos(B * lam, &V, &cosBLam);
  const T U = ((S * params.sinGamma0 - V * params.cosGamma0) * 2) / (1 / Q + Q);
  T v = A * Log((1 - U) / (1 + U)) / (B + B);
  const T w = V * params.sinGamma0 + S * params.cosGamma0;
  T u = A * QuadrantAtan(w, cosBLam) / B;
  // The poles, where t is 0 or infinite: their images are the limits.
  const auto pole = (phi <= SouthPole) | (phi >= QuarterTurn);
  if (Any(pole)) {
    const double g = Atan2(params.sinGamma0, params.cosGamma0);
    const T toPole = Select(phi > 0, T(QuarterTurn - g), T(QuarterTurn + g));
    v = Select(pole, (A / B) * Log(Tan(toPole * 0.5)), v);
    u = Select(pole, (A / B) * phi, u);
  }
  point[0] = u * params.cosAlphaC - v * params.sinAlphaC;
  point[1] = u * params.sinAlphaC + v * params.cosAlphaC;
}

template <class T>
void ObliqueMercatorInverse(T* point, const ObliqueMercatorParams& params) {
  const T x = point[0];
  const T y = point[1];
  const double BA = params.hotineB / params.hotineA;
  const T u = params.cosAlphaC * x + y * params.sinAlphaC;
  const T v = params.cosAlphaC * y - x * params.sinAlphaC;
  const T Q = Exp(-(v * BA));
  const T S = (Q - 1 / Q) * 0.5;
  const T V = Sin(BA * u);
  const T U = ((V * params.cosGamma0 + S * params.sinGamma0) * 2) / (1 / Q + Q);
  const auto pole = Fabs(Fabs(U) - 1) <= oblique_detail::PoleTolerance;
  const T t = Pow(params.hotineE / Sqrt((U + 1) / (1 - U)), 1 / params.hotineB);
  const T phi = SumSineSeries(QuarterTurn - 2 * Atan(t), params.conformal);
  const T lam = -(oblique_detail::QuadrantAtan(S * params.cosGamma0 - V * params.sinGamma0,
                                               Cos(BA * u)) /
                  params.hotineB);
  point[0] = Select(pole, Select(U >= 0, T(QuarterTurn), T(-QuarterTurn)), phi);
  point[1] = Select(pole, T(0), lam);
}

// The OBLIQUEMERCATOR unit: its rows of the kind table, its compile operation (the
// operands after the keyword), its formulas and its description.
struct ObliqueMercatorUnit : ProjectionUnit<ObliqueMercatorUnit, ObliqueMercatorStep> {
  static constexpr StepKind Kinds[] = {
      {StepObliqueMercatorForward, ruvize::Keyword::ObliqueMercator, false, GeographicCoordinates,
       PlaneCoordinates},
      {StepObliqueMercatorInverse, ruvize::Keyword::ObliqueMercator, true, PlaneCoordinates,
       GeographicCoordinates}};
  static constexpr int32_t Keyword = TokObliqueMercator;
  static int Compile(ProjectionStatement& ps);
  static void SetUp(bool forward, ObliqueMercatorStep* step);
  static void Describe(const Step* step, ruvize::StepDescription* d);
  template <class T>
  static void Formulas(bool forward, T* p, const ObliqueMercatorParams& params) {
    forward ? ObliqueMercatorForward(p, params) : ObliqueMercatorInverse(p, params);
  }
};
