#include "steps/geocentric.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "ruvize_error_codes.h"
#include "steps/append_step.h"
#include "steps/describe.h"

bool ExactlyInside(double x, double y, double z, double e2) {
  const double r2 = x * x + y * y;
  return r2 + z * z < ExactInsideRadius * ExactInsideRadius && (e2 > 0 || r2 == 0);
}

void GeocentricToGeographicInside(double* p, double a, double e2) {
  const double x = p[0];
  const double y = p[1];
  const double z = p[2];
  const double r = std::hypot(x, y);
  const double e2m = 1 - e2;
  p[1] = r == 0 ? 0.0 : std::atan2(y, x);
  if (r == 0) {
    p[0] = z < 0 ? -std::numbers::pi / 2 : std::numbers::pi / 2;
    p[2] = std::fabs(z) - a * std::sqrt(e2m);
    return;
  }
  const double e4 = e2 * e2;
  const double pp = (r / a) * (r / a);
  const double q = e2m * (z / a) * (z / a);
  const double rr = (pp + q - e4) / 6;
  double sinPhi;
  double cosPhi;
  if (!(e4 * q == 0 && rr <= 0)) {
    const double s = e4 * pp * q / 4;
    const double rr2 = rr * rr;
    const double rr3 = rr * rr2;
    const double disc = s * (2 * rr3 + s);
    double u = rr;
    if (disc >= 0) {
      // The root's sign is chosen against cancellation; u does not depend on it.
      double t3 = s + rr3;
      t3 += t3 < 0 ? -std::sqrt(disc) : std::sqrt(disc);
      const double t = std::cbrt(t3);
      u += t + (t != 0 ? rr2 / t : 0);
    } else {
      u += 2 * rr * std::cos(std::atan2(std::sqrt(-disc), -(s + rr3)) / 3);
    }
    const double v = std::sqrt(u * u + e4 * q);
    const double uv = u < 0 ? e4 * q / (v - u) : u + v;
    const double w = std::max(0.0, e2 * (uv - q) / (2 * v));
    const double k = uv / (std::sqrt(uv + w * w) + w);
    const double d = k * r / (k + e2);
    const double hh = std::hypot(z / k, r / (k + e2));
    sinPhi = (z / k) / hh;
    cosPhi = (r / (k + e2)) / hh;
    p[2] = (1 - e2m / k) * std::hypot(d, z);
  } else {
    // In the equatorial plane inside the evolute: the limits of the above.
    const double zz = std::sqrt((e4 - pp) / e2m);
    const double xx = std::sqrt(pp);
    const double hh = std::hypot(zz, xx);
    sinPhi = z < 0 ? -zz / hh : zz / hh;
    cosPhi = xx / hh;
    p[2] = -a * e2m * hh / e2;
  }
  p[0] = std::atan2(sinPhi, cosPhi);
}

int CompileGeocentricStatement(int32_t code, double a, double f, int32_t* runningType, Step** link,
                               int32_t* error) {
  if (a == -1.0) {
    *error = ErrNoEllipsoid;
    return 0;
  }
  auto* step = AppendStep<GeocentricStep>(link, code, error);
  if (step == nullptr) return 0;
  step->a = a;
  step->e2 = f * (2 - f);
  step->f = f;
  *runningType = code == TokGeocart ? TokCart : TokLatlong;
  return 1;
}

int GeocentricUnit::Compile(StepStatement& s) {
  return CompileGeocentricStatement(s.keyword, s.a, s.f, s.runningType, s.link, s.error);
}

int GeocentricUnit::Invert(const Step* step, StepInversion& inversion) {
  const int32_t type = step->type == StepGeoCart ? StepCartGeo : StepGeoCart;
  return AppendCopy(*static_cast<const GeocentricStep*>(step), type, inversion.link,
                    inversion.error) != nullptr;
}

void GeocentricUnit::Describe(const Step* step, ruvize::StepDescription* d) {
  const auto* s = static_cast<const GeocentricStep*>(step);
  d->method = "geographic to geocentric";
  AddEllipsoid(d, s->a, s->f);
}
