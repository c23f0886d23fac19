// GEOCART and CARTGEO: geographic (latitude, longitude, height) to geocentric
// (X, Y, Z) and back, on the ellipsoid of semi-major axis a and first
// eccentricity squared e2.
#pragma once
#include <cmath>
#include <cstdint>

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

// Bowring's closed formula in one pass, without iteration.
template <class T>
void GeocentricToGeographic(T* p, double a, double e2) {
  const T x = p[0];
  const T y = p[1];
  const T z = p[2];
  const T r = Sqrt(x * x + y * y);
  const T lam = Select(r > 0, Atan2(y, x), T(0.0));
  const double b = std::sqrt(1 - e2);  // b/a
  const T theta = Atan2(z, r * b);
  const T sinTheta = Sin(theta);
  const T cosTheta = Cos(theta);
  const T phi = Atan2(z + a * e2 * sinTheta * sinTheta * sinTheta / b,
                      r - a * e2 * cosTheta * cosTheta * cosTheta);
  const T sinPhi = Sin(phi);
  p[0] = phi;
  p[1] = lam;
  p[2] = r * Cos(phi) + z * sinPhi - a * Sqrt(1 - e2 * sinPhi * sinPhi);
}

// CARTGEO (code 5) or GEOCART (6) on the current ellipsoid; sets the running type.
int CompileGeocentricStatement(int32_t code, double a, double f, int32_t* runningType,
                               Step** link, int32_t* error);

struct GeocentricUnit : PointUnit {
  static constexpr StepKind Kinds[] = {
      {StepGeoCart, ruvize::Keyword::Geocart, false, GeographicCoordinates, GeocentricCoordinates},
      {StepCartGeo, ruvize::Keyword::Cartgeo, true, GeocentricCoordinates, GeographicCoordinates}};
  static constexpr int32_t Statements[] = {TokGeocart, TokCartgeo};
  static int Compile(StepStatement& s);
  static int Invert(const Step* step, StepInversion& inversion);
  static constexpr bool Lanes = true;
  static void Describe(const Step* step, ruvize::StepDescription* d);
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
