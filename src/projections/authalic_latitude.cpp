#include "projections/authalic_latitude.h"

#include <cmath>

void SetupAuthalic(double f, AuthalicConstants* authalic) {
  const double e2 = f * (2 - f);
  const double e = std::sqrt(e2);
  authalic->e2 = e2;
  authalic->e = e;
  authalic->qPole = AuthalicQ(NearestHalfPi, e, e2);
  authalic->gapOfNearestHalfPi =
      AuthalicGapOfSinCos(Sin(NearestHalfPi), Cos(NearestHalfPi), e, e2);
  // Row k: the terms in n^k ... n⁶ of the coefficient of sin 2kβ
  // (scripts/authalic_series.py).
  constexpr double Rows[6][6] = {
      {4.0 / 3, 4.0 / 45, -16.0 / 35, -2582.0 / 14175, 60136.0 / 467775, 28112932.0 / 212837625},
      {46.0 / 45, 152.0 / 945, -11966.0 / 14175, -21016.0 / 51975, 251310128.0 / 638512875},
      {3044.0 / 2835, 3802.0 / 14175, -94388.0 / 66825, -8797648.0 / 10945935},
      {6059.0 / 4725, 41072.0 / 93555, -1472637812.0 / 638512875},
      {768272.0 / 467775, 455935736.0 / 638512875},
      {4210684958.0 / 1915538625},
  };
  authalic->takesSeries = !(e2 > AuthalicSeriesLimit);
  const double n = ThirdFlattening(f);
  double power = 1;  // n^(k + 1)
  for (int k = 0; k < 6; ++k) {
    power *= n;
    double sum = 0;
    for (int j = 5 - k; j >= 0; --j) sum = sum * n + Rows[k][j];
    authalic->fromAuthalic[k] = sum * power;
  }
}
