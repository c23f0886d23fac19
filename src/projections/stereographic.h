// The ellipsoidal stereographic through the conformal latitude: oblique (or
// equatorial) aspect, and polar aspect with a latitude of true scale.
#pragma once

#include "engine/step.h"
#include "projections/latitude_series.h"

struct StereoParams {
  double stereoScale;     // length unit of a
  double originLatitude;  // as given; a negative one mirrors every point
  double cosChi0;         // below 2^−52 for the polar aspect
  double sinChi0;
  ConformalSeries conformal;  // to the conformal latitude forward; back inverse
};

// Types 12 and 46. The executor subtracts the central meridian before the
// forward operation and adds it after the inverse one, then wraps.
struct StereoStep : Step {
  double centralMeridian;
  StereoParams params;
};

// phiS, the latitude of true scale, serves the polar aspect only.
void SetupStereo(bool forward, double a, double f, double phi0, double phiS, double k0,
                 StereoParams* params);
void StereoForward(double* point, const StereoParams& params);
void StereoInverse(double* point, const StereoParams& params);
