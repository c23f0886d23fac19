// Hotine oblique Mercator: a cylinder touching the ellipsoid along an oblique
// central line, given by its centre and azimuth or by two points on it.
#pragma once

#include "engine/step.h"
#include "projections/latitude_series.h"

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

// Types 11 and 45. The central meridian is the λ0 of the set-up: subtracted
// before the forward operation, added after the inverse one, never wrapped.
struct ObliqueMercatorStep : Step {
  double centralMeridian;
  ObliqueMercatorParams params;
};

// Azimuth form: first is αc and second λc, phi2 and lam2 are unused.
// Two-point form: (first, second) and (phi2, lam2) are the points.
// Writes λ0 into *lam0.
void SetupObliqueMercator(bool forward, double a, double f, double k0, double phiC,
                          bool azimuthForm, double first, double second, double phi2,
                          double lam2, double* lam0, ObliqueMercatorParams* params);
// Latitude and λ − λ0 (not folded) to x, y from where the central line meets
// the aposphere's equator.
void ObliqueMercatorForward(double* point, const ObliqueMercatorParams& params);
void ObliqueMercatorInverse(double* point, const ObliqueMercatorParams& params);
