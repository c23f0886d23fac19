// GEOCART and CARTGEO: geographic (latitude, longitude, height) to geocentric
// (X, Y, Z) and back, on the ellipsoid of semi-major axis a and first
// eccentricity squared e2.
#pragma once
#include <cmath>
#include <cstdint>
#include <type_traits>

#include "ruvize.hpp"
#include "steps/lanes.h"
#include "steps/step.h"
#include "steps/step_inversion.h"
#include "steps/step_statement.h"

template <class T>
void GeographicToGeocentric(T* p, double a, double e2) {
  const T phi = p[0];
  const T lam = p[1];
  // An infinite height stands for "on the ellipsoid"; NaN passes on.
  const T h = Select(p[2] >= HUGE_VAL, T(0.0), p[2]);
  const T sinPhi = Sin(phi);
  const T cosPhi = Cos(phi);
  const T n = a / Sqrt(1 - e2 * sinPhi * sinPhi);
  p[0] = (n + h) * cosPhi * Cos(lam);
  p[1] = (n + h) * cosPhi * Sin(lam);
  p[2] = (n * (1 - e2) + h) * sinPhi;
}

// Within this distance of the centre Bowring's single pass drifts (by 1.4 mm at
// it, by metres at 2000 km, and beyond ±90° inside a e², about 43 km), and the
// exact solution below is taken instead; farther out Bowring's bits stay.
constexpr double ExactInsideRadius = 6.0e6;

// The nearest point of the ellipsoid, exactly, by the real root of the
// quartic (Vermeille's solution, with the limits that GeographicLib takes in
// the equatorial plane inside the evolute). A point on the axis, the centre
// included, gets the pole on its side (north in the plane) and h = |z| − b.
// Oblate ellipsoids only, and the axis of any: elsewhere Bowring is exact or
// kept.
void GeocentricToGeographicInside(double* p, double a, double e2);

// Whether GeocentricToGeographicInside takes the point. Out of line, as that
// is: the vector units call both and may define no copy of either.
bool ExactlyInside(double x, double y, double z, double e2);

// Bowring's closed formula in one pass, without iteration, outside
// ExactInsideRadius. A NaN in x or y gives a NaN longitude.
template <class T>
void GeocentricToGeographic(T* p, double a, double e2) {
  const T x = p[0];
  const T y = p[1];
  const T z = p[2];
  const T r = Sqrt(x * x + y * y);
  const T lam = Select(r == 0, T(0.0), Atan2(y, x));
  const double b = std::sqrt(1 - e2);  // b/a
  const T theta = Atan2(z, r * b);
  const T sinTheta = Sin(theta);
  const T cosTheta = Cos(theta);
  const T phi = Atan2(z + a * e2 * sinTheta * sinTheta * sinTheta / b,
                      r - a * e2 * cosTheta * cosTheta * cosTheta);
  const T sinPhi = Sin(phi);
  const auto near = r * r + z * z < ExactInsideRadius * ExactInsideRadius * 1.000001;
  p[0] = phi;
  p[1] = lam;
  p[2] = r * Cos(phi) + z * sinPhi - a * Sqrt(1 - e2 * sinPhi * sinPhi);
  if (!Any(near)) return;
  if constexpr (std::is_same_v<T, double>) {
    if (ExactlyInside(x, y, z, e2)) {
      p[0] = x;
      p[1] = y;
      p[2] = z;
      GeocentricToGeographicInside(p, a, e2);
    }
  } else {
    // Each lane as one point alone, so that a lane gives the scalar bits.
    double in[3][T::Width];
    double out[3][T::Width];
    x.Store(in[0]);
    y.Store(in[1]);
    z.Store(in[2]);
    for (int c = 0; c < 3; ++c) p[c].Store(out[c]);
    for (int i = 0; i < T::Width; ++i) {
      if (!ExactlyInside(in[0][i], in[1][i], in[2][i], e2)) continue;
      double point[3] = {in[0][i], in[1][i], in[2][i]};
      GeocentricToGeographicInside(point, a, e2);
      for (int c = 0; c < 3; ++c) out[c][i] = point[c];
    }
    for (int c = 0; c < 3; ++c) p[c] = T::Load(out[c]);
  }
}

// CARTGEO (code 5) or GEOCART (6) on the current ellipsoid; sets the running type.
int CompileGeocentricStatement(int32_t code, double a, double f, int32_t* runningType, Step** link,
                               int32_t* error);

struct GeocentricUnit : PointUnit {
  static constexpr StepKind Kinds[] = {
      {StepGeoCart, ruvize::Keyword::Geocart, false, GeographicCoordinates, GeocentricCoordinates},
      {StepCartGeo, ruvize::Keyword::Cartgeo, true, GeocentricCoordinates, GeographicCoordinates}};
  static constexpr int32_t Statements[] = {TokGeocart, TokCartgeo};
  static int Compile(StepStatement& s);
  static int Invert(const Step* step, StepInversion& inversion);
  static constexpr bool Lanes = true;
  static void Describe(const Step* step, ruvize::StepDescription* d);
  static ruvize::PointStatus Refuses(const Step* step, const double* p, bool result) {
    return step->type == StepGeoCart && !result ? LatitudeRefusal(p) : ruvize::PointStatus::Good;
  }
  template <class T>
  static void Run(const Step* step, T* p) {
    const auto* s = static_cast<const GeocentricStep*>(step);
    if (step->type == StepGeoCart) {
      GeographicToGeocentric(p, s->a, s->e2);
    } else {
      GeocentricToGeographic(p, s->a, s->e2);
    }
  }
};
