#include "engine/geocentric.h"

#include <cmath>

void GeographicToGeocentric(double* p, double a, double e2) {
  const double phi = p[0];
  const double lam = p[1];
  // An infinite height stands for "on the ellipsoid"; NaN passes on.
  const double h = p[2] >= HUGE_VAL ? 0.0 : p[2];
  const double sinPhi = std::sin(phi);
  const double cosPhi = std::cos(phi);
  const double n = a / std::sqrt(1 - e2 * sinPhi * sinPhi);
  p[0] = (n + h) * cosPhi * std::cos(lam);
  p[1] = (n + h) * cosPhi * std::sin(lam);
  p[2] = (n * (1 - e2) + h) * sinPhi;
}

void GeocentricToGeographic(double* p, double a, double e2) {
  const double x = p[0];
  const double y = p[1];
  const double z = p[2];
  const double r = std::sqrt(x * x + y * y);
  const double lam = r > 0 ? std::atan2(y, x) : 0.0;
  const double b = std::sqrt(1 - e2);  // b/a
  const double theta = std::atan2(z, r * b);
  const double sinTheta = std::sin(theta);
  const double cosTheta = std::cos(theta);
  const double phi = std::atan2(z + a * e2 * sinTheta * sinTheta * sinTheta / b,
                                r - a * e2 * cosTheta * cosTheta * cosTheta);
  const double sinPhi = std::sin(phi);
  p[0] = phi;
  p[1] = lam;
  p[2] = r * std::cos(phi) + z * sinPhi - a * std::sqrt(1 - e2 * sinPhi * sinPhi);
}
