// Lambert azimuthal equal-area on the authalic sphere: oblique, equatorial
// and polar aspects; a southern origin is the mirrored northern one.
#pragma once
#include <cstdint>

#include "engine/step.h"

enum EqualAreaFlag : int32_t { EqualAreaPolar = 1, EqualAreaSouth = 2 };

struct EqualAreaParams {
  double a;
  double e;
  double e2;
  double qPole;           // q at the pole
  double qOrigin;         // q at |φ0|
  double authalicRadius;  // Rq = a·sqrt(qPole/2)
  double dFactor;         // D; 0.0 in the polar aspect
  double cosBeta0;        // of the origin's authalic latitude; 0.0 in the polar aspect
  double sinBeta0;
  int32_t flags;  // EqualAreaFlag values
};

// Types 13 and 47; one record serves both. The executor subtracts the
// central meridian before the forward operation and adds it after the
// inverse one, then wraps.
struct EqualAreaStep : Step {
  double centralMeridian;
  EqualAreaParams params;
};

// q of the latitude phi; on a sphere (e = 0) its limit 2 sin φ.
double AuthalicQ(double phi, double e, double e2);
// The latitude of q by Newton's iteration, at most maxUpdates steps.
double InverseAuthalicQ(double q, double e, double e2, int maxUpdates);

void SetupEqualArea(double a, double f, double phi0, EqualAreaParams* params);
void EqualAreaForward(double* point, const EqualAreaParams& params);
void EqualAreaInverse(double* point, const EqualAreaParams& params);
