// The ellipsoidal stereographic through the conformal latitude: oblique (or
// equatorial) aspect, and polar aspect with a latitude of true scale.
#pragma once

#include "projections/latitude_series.h"
#include "projections/origin.h"
#include "projections/unit.h"
#include "reading/keywords.h"
#include "ruvize.hpp"
#include "steps/step.h"

struct StereoParams {
  double stereoScale;     // length unit of a
  double originLatitude;  // as given; a negative one mirrors every point
  double cosChi0;         // below 2^−52 for the polar aspect
  double sinChi0;
  ConformalSeries conformal;  // to the conformal latitude forward; back inverse
};

// Types 12 and 46.
struct StereoStep : Step {
  ProjectionOrigin origin;
  // What the statement gave, which the set-up does not keep: for writing the
  // step out again.
  double a;
  double f;
  double k0;
  double trueScaleLatitude;
  StereoParams params;
};

// phiS, the latitude of true scale, serves the polar aspect only.
void SetupStereo(bool forward, double a, double f, double phi0, double phiS, double k0,
                 StereoParams* params);
// 2^−52: marks the polar aspect, and the radius taken for the origin.
constexpr double StereoTiny = 2.220446049250313e-16;

template <class T>
void StereoForward(T* point, const StereoParams& params) {
  // A southern origin is the mirror image of the northern one.
  const double mirror = params.originLatitude < 0 ? -1.0 : 1.0;
  const T phi = mirror * point[0];
  const T lam = mirror * point[1];
  const T chi = SumSineSeries(phi, params.conformal);
  const T sinChi = Sin(chi);
  const T cosChi = Cos(chi);
  if (params.cosChi0 < StereoTiny) {
    const T rho = mirror * (Tan((QuarterTurn - chi) * 0.5) * params.stereoScale);
    point[0] = -(rho * Cos(lam));
    point[1] = rho * Sin(lam);
    return;
  }
  const T cosLam = Cos(lam);
  const T cosC = sinChi * params.sinChi0 + (cosChi * params.cosChi0) * cosLam;
  const T k = mirror * (params.stereoScale / (params.cosChi0 * (1 + cosC)));
  point[0] = (sinChi * params.cosChi0 - (cosChi * params.sinChi0) * cosLam) * k;
  point[1] = (cosChi * k) * Sin(lam);
}

template <class T>
void StereoInverse(T* point, const StereoParams& params) {
  const double mirror = params.originLatitude < 0 ? -1.0 : 1.0;
  const T x = mirror * point[0];
  const T y = mirror * point[1];
  const T rho = Sqrt(y * y + x * x);
  T chi;
  T lam;
  if (params.cosChi0 < StereoTiny) {
    lam = Atan2(y, -x);
    chi = QuarterTurn - 2 * Atan(rho / params.stereoScale);
  } else {
    const T ce = 2 * Atan2(rho * params.cosChi0, T(params.stereoScale));
    const T sinCe = Sin(ce);
    const T cosCe = Cos(ce);
    chi = Asin(cosCe * params.sinChi0 + (sinCe * params.cosChi0 * x) / rho);
    lam = Atan2(y * sinCe, (cosCe * params.cosChi0) * rho - (sinCe * params.sinChi0) * x);
  }
  const auto atOrigin = rho < StereoTiny;
  point[0] = Select(atOrigin, T(params.originLatitude), mirror * SumSineSeries(chi, params.conformal));
  point[1] = Select(atOrigin, T(0), mirror * lam);
}

// The STEREOGR unit: its rows of the kind table, its compile operation (the
// operands after the keyword), its formulas and its description.
struct StereoUnit : ProjectionUnit<StereoUnit, StereoStep> {
  static constexpr StepKind Kinds[] = {
      {StepStereoForward, ruvize::Keyword::Stereogr, false, GeographicCoordinates,
       PlaneCoordinates},
      {StepStereoInverse, ruvize::Keyword::Stereogr, true, PlaneCoordinates,
       GeographicCoordinates}};
  static constexpr int32_t Keyword = TokStereogr;
  static int Compile(ProjectionStatement& ps);
  static void SetUp(bool forward, StereoStep* step);
  static void Describe(const Step* step, ruvize::StepDescription* d);
  template <class T>
  static void Formulas(bool forward, T* p, const StereoParams& params) {
    forward ? StereoForward(p, params) : StereoInverse(p, params);
  }
};
