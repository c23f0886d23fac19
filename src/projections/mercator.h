// The normal Mercator cylinder of the ellipsoid, true to scale k0 along the
// parallels ±φts, through the conformal latitude.
#pragma once

#include "engine/step.h"
#include "projections/latitude_series.h"

struct MercatorParams {
  double mercatorRadius;      // a·k0·cos φts / sqrt(1 − e² sin² φts)
  ConformalSeries conformal;  // to the conformal latitude forward; back inverse
};

// Types 10 and 44. The executor subtracts the central meridian before the
// forward operation and the origin northing after it, and the reverse.
struct MercatorStep : Step {
  double centralMeridian;
  double originNorthing;  // the forward x of the latitude of origin
  MercatorParams params;
};

void SetupMercator(bool forward, double a, double f, double phiTs, double k0,
                   MercatorParams* params);
// Latitudes beyond ±89° project as ±89°, so that the poles stay finite.
void MercatorForward(double* point, const MercatorParams& params);
// The longitude comes back unfolded.
void MercatorInverse(double* point, const MercatorParams& params);
