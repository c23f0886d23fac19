// Lambert conformal conic on one standard parallel (tangent) or two (secant),
// through the conformal latitude.
#pragma once

#include "engine/step.h"
#include "projections/latitude_series.h"

struct LambertParams {
  double rhoScale;            // a·F; negative for a cone of the southern hemisphere
  double coneExponent;        // n forward, 1/n inverse
  ConformalSeries conformal;  // to the conformal latitude forward; back inverse
};

// Types 9 and 43. The executor subtracts the central meridian before the
// forward operation and the origin northing after it, and the reverse.
struct LambertStep : Step {
  double centralMeridian;
  double originNorthing;  // the forward x of the latitude of origin
  LambertParams params;
};

// count is 1 or 2; with 1, parallels[1] equals parallels[0]. The hemisphere
// of the cone is that of the last parallel used.
void SetupLambert(bool forward, int count, const double parallels[2], double a, double f,
                  LambertParams* params);
// Latitude and reduced longitude to x = −ρ cos θ, y = ρ sin θ from the apex.
void LambertForward(double* point, const LambertParams& params);
void LambertInverse(double* point, const LambertParams& params);
