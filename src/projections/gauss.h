// Gauss-Krüger: the transverse Mercator by Krüger's series to the fourth
// order in n, closed-form in both directions.
#pragma once

#include "engine/step.h"
#include "projections/latitude_series.h"

struct GaussParams {
  double scaledRadius;       // k0 times the rectifying radius
  double kruger[4];          // α1..α4 forward; −β1..−β4 inverse
  ConformalSeries conformal;  // to the conformal latitude forward; back inverse
};

// Types 8 and 42. The executor subtracts the central meridian before the
// forward operation and adds the false origin after it, and the reverse.
struct GaussStep : Step {
  double centralMeridian;
  double falseNorthing;
  double falseEasting;
  // What the statement gave, which the set-up does not keep: for writing the
  // step out again.
  double a;
  double f;
  double k0;
  GaussParams params;
};

void SetupGauss(bool forward, double a, double f, double k0, GaussParams* params);
// (ξ, η) += Σ c_j (sin 2jξ cosh 2jη, cos 2jξ sinh 2jη), j = 1..4.
void SumComplexSineSeries(double* xi, double* eta, const double coefficients[4]);
// Latitude and reduced longitude to x northing and y easting from the
// equator and the central meridian.
void GaussForward(double* point, const GaussParams& params);
void GaussInverse(double* point, const GaussParams& params);
