// The series in the third flattening n, to the fourth order, between the
// geodetic latitude and the latitude on the conformal sphere.
#pragma once

struct ConformalSeries {
  double c[4];  // of sin 2x ... sin 8x
};

// One row per coefficient, its terms in n, n², n³, n⁴ (signs included; the
// terms below the row's own order are 0).
using SeriesRows = double[4][4];

// The coefficients of rows at n, in the evaluation order that every series of
// the projections shares.
void SeriesCoefficients(const SeriesRows& rows, double n, double coefficients[4]);

// The third flattening n = f / (2 − f).
double ThirdFlattening(double f);

// toConformal: geodetic to conformal latitude; otherwise back.
void MakeConformalSeries(bool toConformal, double f, ConformalSeries* series);
// x + c1 sin 2x + c2 sin 4x + c3 sin 6x + c4 sin 8x, by Clenshaw's recurrence.
double SumSineSeries(double x, const ConformalSeries& series);
// tan(π/4 − χ/2) of the geodetic latitude phi; series must be a forward one.
double ConformalT(double phi, const ConformalSeries& series);
