#include "projections/meridian_arc.h"

#include <cmath>

#include "projections/latitude_series.h"

double MeridianArc(double a, double f, double phi) {
  const double n = ThirdFlattening(f);
  const double n2 = n * n, n3 = n2 * n, n4 = n2 * n2, n5 = n4 * n, n6 = n3 * n3;
  const double radius = a / (1.0 + n) * (1.0 + n2 / 4.0 + n4 / 64.0 + n6 / 256.0);
  const double c2 = -3.0 / 2.0 * n + 9.0 / 16.0 * n3 - 3.0 / 32.0 * n5;
  const double c4 = 15.0 / 16.0 * n2 - 15.0 / 32.0 * n4 + 135.0 / 2048.0 * n6;
  const double c6 = -35.0 / 48.0 * n3 + 105.0 / 256.0 * n5;
  const double c8 = 315.0 / 512.0 * n4 - 189.0 / 512.0 * n6;
  const double c10 = -693.0 / 1280.0 * n5;
  const double c12 = 1001.0 / 2048.0 * n6;
  return radius * (phi + c2 * std::sin(2 * phi) + c4 * std::sin(4 * phi) + c6 * std::sin(6 * phi) +
                   c8 * std::sin(8 * phi) + c10 * std::sin(10 * phi) + c12 * std::sin(12 * phi));
}
