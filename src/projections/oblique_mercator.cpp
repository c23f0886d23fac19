#include "projections/oblique_mercator.h"

#include <algorithm>
#include <cmath>

#include "api/error_codes.h"
#include "projections/frame.h"
#include "projections/turns.h"

namespace {

// λ0 from two points of the central line, kept within half a turn of lam1.
double TwoPointLongitude(double B, double E, double H, double L, double lam1, double lam2) {
  if (lam1 - lam2 <= HalfTurn) lam2 -= FullTurn;
  if (lam1 - lam2 > HalfTurn) lam2 += FullTurn;
  const double J = (E * E - L * H) / (E * E + L * H);
  const double P = (L - H) / (L + H);
  double lam0 = (lam2 + lam1) * 0.5 - std::atan(J * std::tan((lam1 - lam2) * B * 0.5) / P) / B;
  if (lam0 <= -HalfTurn) lam0 += FullTurn;
  if (lam0 > HalfTurn) lam0 -= FullTurn;
  if (lam1 - lam0 <= -HalfTurn) lam0 -= FullTurn;
  if (lam1 - lam0 > HalfTurn) lam0 += FullTurn;
  return lam0;
}

}  // namespace

void SetupObliqueMercator(bool forward, double a, double f, double k0, double phiC,
                          bool azimuthForm, double first, double second, double phi2,
                          double lam2, double* lam0, ObliqueMercatorParams* params) {
  const double e2 = (2 - f) * f;
  const double cosPhiC = std::cos(phiC);
  const double sinPhiC = std::sin(phiC);
  const double B = std::sqrt(std::pow(cosPhiC, 4) * e2 / (1 - e2) + 1);
  const double W = 1 - (sinPhiC * sinPhiC) * e2;
  const double A = (B * (a * k0)) * std::sqrt(1 - e2) / W;
  double D = (B * std::sqrt(1 - e2)) / (std::sqrt(W) * cosPhiC);
  if (D * D < 1) D = 1;
  const double root = std::sqrt(D * D - 1);
  const double F = D + (phiC < 0 ? -root : root);
  ConformalSeries s;
  MakeConformalSeries(true, f, &s);
  const double E = std::pow(ConformalT(phiC, s), B) * F;
  double gamma0;
  if (azimuthForm) {
    const double alphaC = first;
    params->sinAlphaC = std::sin(alphaC);
    params->cosAlphaC = std::cos(alphaC);
    gamma0 = std::asin(std::sin(alphaC) / D);
    // With an azimuth of 90° the sine is 1 in exact arithmetic and may round
    // above it, which asin would turn into NaN.
    const double sine = ((F - 1 / F) * std::tan(gamma0)) * 0.5;
    *lam0 = second - std::asin(std::clamp(sine, -1.0, 1.0)) / B;
  } else {
    const double lam1 = second;
    const double H = std::pow(ConformalT(first, s), B);
    const double L = std::pow(ConformalT(phi2, s), B);
    const double F1 = E / H;
    *lam0 = TwoPointLongitude(B, E, H, L, lam1, lam2);
    gamma0 = std::atan(std::sin((lam1 - *lam0) * B) / ((F1 - 1 / F1) * 0.5));
    params->sinAlphaC = std::sin(gamma0) * D;
    params->cosAlphaC = std::sqrt(1 - params->sinAlphaC * params->sinAlphaC);
  }
  params->cosGamma0 = std::cos(gamma0);
  params->sinGamma0 = std::sin(gamma0);
  params->hotineA = A;
  params->hotineB = B;
  params->hotineE = E;
  MakeConformalSeries(forward, f, &params->conformal);
}

namespace {

// A first field beginning with A or a selects the azimuth form and is
// consumed; otherwise it is the centre's latitude.
bool ReadAzimuthMark(const ProjectionStatement& ps) {
  const int start = *ps.cursor;
  char mark[2];
  int32_t ignored;
  NextWord(ps.statement, ps.cursor, mark, 1, &ignored);
  if (mark[0] == 'A' || mark[0] == 'a') return true;
  *ps.cursor = start;
  return false;
}

}  // namespace

int CompileObliqueMercator(ProjectionStatement& ps) {
  auto* step = AppendProjectionStep<ObliqueMercatorStep>(ps);
  if (step == nullptr) return 0;
  step->a = ps.a;
  step->f = ps.f;
  const bool azimuthForm = ReadAzimuthMark(ps);
  double angles[5] = {};  // αc, φc, λc or φc, φ1, λ1, φ2, λ2
  const int count = azimuthForm ? 3 : 5;
  for (int i = 0; i < count; ++i) {
    if (!ReadAngleOperand(ps, &angles[i])) return 0;
  }
  double& k0 = step->k0;
  if (!ReadScaleOperand(ps, &k0)) return 0;
  const double phiC = azimuthForm ? angles[1] : angles[0];
  step->centreLatitude = phiC;
  const double first = azimuthForm ? angles[0] : angles[1];
  SetupObliqueMercator(ps.forward, ps.a, ps.f, k0, phiC, azimuthForm, first, angles[2],
                       angles[3], angles[4], &step->centralMeridian, &step->params);
  // No central line passes the centre at that azimuth (|sin αc| > D), or the
  // two points fix none: every point would come out NaN.
  if (!std::isfinite(step->centralMeridian) || !std::isfinite(step->params.cosAlphaC)) {
    *ps.error = ErrNoInverse;
    return 0;
  }
  return 1;
}
