// Lambert azimuthal equal-area on the authalic sphere: oblique, equatorial
// and polar aspects; a southern origin is the mirrored northern one.
#pragma once
#include <cstdint>

#include "projections/authalic_latitude.h"
#include "projections/origin.h"
#include "projections/turns.h"
#include "projections/unit.h"
#include "reading/keywords.h"
#include "ruvize.hpp"
#include "steps/lanes.h"
#include "steps/step.h"

enum EqualAreaFlag : int32_t { EqualAreaPolar = 1, EqualAreaSouth = 2 };

struct EqualAreaParams {
  double a;
  AuthalicConstants authalic;
  double qOrigin;         // q at |φ0|
  double authalicRadius;  // Rq = a·sqrt(qPole/2)
  double dFactor;         // D; 0.0 in the polar aspect
  double cosBeta0;        // of the origin's authalic latitude; 0.0 in the polar aspect
  double sinBeta0;
  int32_t flags;          // EqualAreaFlag values
};

// Types 13 and 47; one record serves both.
struct EqualAreaStep : Step {
  ProjectionOrigin origin;
  // What the statement gave, which the set-up does not keep.
  double a;
  double f;
  double originLatitude;
  EqualAreaParams params;
};

void SetupEqualArea(double a, double f, double phi0, EqualAreaParams* params);

template <class T>
void EqualAreaForward(T* point, const EqualAreaParams& params) {
  // A southern origin is the mirror image of the northern one.
  const double mirror = params.flags & EqualAreaSouth ? -1.0 : 1.0;
  const T phi = mirror * point[0];
  const T lam = mirror * point[1];
  if (params.flags & EqualAreaPolar) {
    T sinPhi, cosPhi;
    SinCos(phi, &sinPhi, &cosPhi);
    const T rho = mirror * (params.a * Sqrt(AuthalicGap(sinPhi, cosPhi, params.authalic)));
    T sinLam, cosLam;
    SinCos(lam, &sinLam, &cosLam);
    point[0] = -rho * cosLam;
    point[1] = rho * sinLam;
    return;
  }
  const T q = AuthalicQ(phi, params.authalic.e, params.authalic.e2);
  T sinBeta, cosBeta, sinLam, cosLam;
  SinCosOfAsin(AuthalicSine(q, params.authalic), &sinBeta, &cosBeta);
  SinCos(lam, &sinLam, &cosLam);
  const double D = params.dFactor;
  const T cosC = params.sinBeta0 * sinBeta + params.cosBeta0 * cosBeta * cosLam;
  const T B = mirror * (params.authalicRadius * Sqrt(2 / (1 + cosC)));
  point[0] = (B / D) * (params.cosBeta0 * sinBeta - params.sinBeta0 * cosBeta * cosLam);
  point[1] = B * D * cosBeta * sinLam;
}

template <class T>
void EqualAreaInverse(T* point, const EqualAreaParams& params) {
  const double mirror = params.flags & EqualAreaSouth ? -1.0 : 1.0;
  const T X = mirror * point[0];
  const T Y = mirror * point[1];
  if (params.flags & EqualAreaPolar) {
    const T rho = Sqrt(Y * Y + X * X);
    point[0] = mirror * LatitudeOfGap((rho / params.a) * (rho / params.a), params.authalic);
    point[1] = mirror * Atan2(Y, -X);
    return;
  }
  const double D = params.dFactor;
  const T rho = Sqrt((Y / D) * (Y / D) + (D * X) * (D * X));
  T sinCe, cosCe;  // of the angular distance from the centre
  SinCosOfTwiceAsin(rho / (2 * params.authalicRadius), &sinCe, &cosCe);
  const auto atOrigin = rho == 0;
  const double qPole = params.authalic.qPole;
  const T q = Select(atOrigin, T(params.sinBeta0 * qPole),
                     qPole * (cosCe * params.sinBeta0 + D * X * sinCe * params.cosBeta0 / rho));
  const T lam = Select(atOrigin, T(0.0),
                       Atan2(Y * sinCe,
                             D * (rho * params.cosBeta0 * cosCe - D * X * params.sinBeta0 * sinCe)));
  point[0] = mirror * LatitudeOfQ(q, params.authalic);
  point[1] = mirror * lam;
}

// The LAMBERTAZEQAREA unit: its rows of the kind table, its compile operation (the
// operands after the keyword), its formulas and its description.
struct EqualAreaUnit : ProjectionUnit<EqualAreaUnit, EqualAreaStep> {
  static constexpr StepKind Kinds[] = {
      {StepEqualAreaForward, ruvize::Keyword::LambertAzEqArea, false, GeographicCoordinates,
       PlaneCoordinates},
      {StepEqualAreaInverse, ruvize::Keyword::LambertAzEqArea, true, PlaneCoordinates,
       GeographicCoordinates}};
  static constexpr int32_t Keyword = TokLambertAzEqArea;
  static int Compile(ProjectionStatement& ps);
  static void SetUp(bool forward, EqualAreaStep* step);
  static void Describe(const Step* step, ruvize::StepDescription* d);
  template <class T>
  static void Formulas(bool forward, T* p, const EqualAreaParams& params) {
    forward ? EqualAreaForward(p, params) : EqualAreaInverse(p, params);
  }
};
