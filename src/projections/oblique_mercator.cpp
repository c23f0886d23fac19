#include "projections/oblique_mercator.h"

#include <algorithm>
#include <cmath>

#include "ruvize_error_codes.h"
#include "projections/frame.h"
#include "projections/turns.h"
#include "steps/describe.h"

namespace {

// λ0 from two points of the central line, kept within half a turn of lam1.
double TwoPointLongitude(double B, double E, double H, double L, double lam1, double lam2) {
  if (lam1 - lam2 <= HalfTurn) lam2 -= FullTurn;
  if (lam1 - lam2 > HalfTurn) lam2 += FullTurn;
  const double J = (E * E - L * H) / (E * E + L * H);
  const double P = (L - H) / (L + H);
  double lam0 = (lam2 + lam1) * 0.5 - Atan(J * Tan((lam1 - lam2) * B * 0.5) / P) / B;
  if (lam0 <= -HalfTurn) lam0 += FullTurn;
  if (lam0 > HalfTurn) lam0 -= FullTurn;
  if (lam1 - lam0 <= -HalfTurn) lam0 -= FullTurn;
  if (lam1 - lam0 > HalfTurn) lam0 += FullTurn;
  return lam0;
}

}  // namespace

void SetupObliqueMercator(bool forward, double a, double f, double k0, double phiC,
                          bool azimuthForm, double first, double second, double phi2,
                          double lam2, double* lam0, double* lamC, double* alphaC,
                          ObliqueMercatorParams* params) {
  const double e2 = (2 - f) * f;
  const double cosPhiC = Cos(phiC);
  const double sinPhiC = Sin(phiC);
  const double B = std::sqrt(Pow(cosPhiC, 4) * e2 / (1 - e2) + 1);
  const double W = 1 - (sinPhiC * sinPhiC) * e2;
  const double A = (B * (a * k0)) * std::sqrt(1 - e2) / W;
  double D = (B * std::sqrt(1 - e2)) / (std::sqrt(W) * cosPhiC);
  if (D * D < 1) D = 1;
  const double root = std::sqrt(D * D - 1);
  const double F = D + (phiC < 0 ? -root : root);
  ConformalSeries s;
  MakeConformalSeries(true, f, &s);
  const double E = Pow(ConformalT(phiC, s), B) * F;
  double gamma0;
  if (azimuthForm) {
    const double azimuth = first;
    params->sinAlphaC = Sin(azimuth);
    params->cosAlphaC = Cos(azimuth);
    gamma0 = Asin(Sin(azimuth) / D);
    // With an azimuth of 90° the sine is 1 in exact arithmetic and may round
    // above it, which asin would turn into NaN.
    const double sine = ((F - 1 / F) * Tan(gamma0)) * 0.5;
    *lam0 = second - Asin(std::clamp(sine, -1.0, 1.0)) / B;
    *lamC = second;
    *alphaC = first;
  } else {
    const double lam1 = second;
    const double H = Pow(ConformalT(first, s), B);
    const double L = Pow(ConformalT(phi2, s), B);
    const double F1 = E / H;
    *lam0 = TwoPointLongitude(B, E, H, L, lam1, lam2);
    gamma0 = Atan(Sin((lam1 - *lam0) * B) / ((F1 - 1 / F1) * 0.5));
    params->sinAlphaC = Sin(gamma0) * D;
    params->cosAlphaC = std::sqrt(1 - params->sinAlphaC * params->sinAlphaC);
    *lamC = *lam0 + Asin(((F - 1 / F) * Tan(gamma0)) * 0.5) / B;
    *alphaC = Atan2(params->sinAlphaC, params->cosAlphaC);
  }
  params->cosGamma0 = Cos(gamma0);
  params->sinGamma0 = Sin(gamma0);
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

int ObliqueMercatorUnit::Compile(ProjectionStatement& ps) {
  auto* step = AppendProjectionStep<ObliqueMercatorStep>(ps);
  if (step == nullptr) return 0;
  step->a = ps.a;
  step->f = ps.f;
  const bool azimuthForm = ReadAzimuthMark(ps);
  step->azimuthForm = azimuthForm;
  double* angles = step->angles;
  const int count = azimuthForm ? 3 : 5;
  for (int i = 0; i < count; ++i) {
    if (!ReadAngleOperand(ps, &angles[i])) return 0;
  }
  if (!ReadScaleOperand(ps, &step->k0)) return 0;
  SetUp(ps.forward, step);
  // No central line passes the centre at that azimuth (|sin αc| > D), or the
  // two points fix none: every point would come out NaN.
  if (!std::isfinite(step->origin.centralMeridian) || !std::isfinite(step->params.cosAlphaC)) {
    *ps.error = ErrNoInverse;
    return 0;
  }
  return 1;
}

void ObliqueMercatorUnit::SetUp(bool forward, ObliqueMercatorStep* step) {
  const double* angles = step->angles;
  const double phiC = step->azimuthForm ? angles[1] : angles[0];
  const double first = step->azimuthForm ? angles[0] : angles[1];
  SetupObliqueMercator(forward, step->a, step->f, step->k0, phiC, step->azimuthForm, first,
                       angles[2], angles[3], angles[4], &step->origin.centralMeridian,
                       &step->centreLongitude, &step->centreAzimuth, &step->params);
}

void ObliqueMercatorUnit::Describe(const Step* step, ruvize::StepDescription* d) {
  const auto* s = static_cast<const ObliqueMercatorStep*>(step);
  AddEllipsoid(d, s->a, s->f);
  const double* angles = s->angles;
  if (s->azimuthForm) {
    d->method = "Hotine oblique Mercator (centre and azimuth)";
    AddDegrees(d, OperandName::CentreLatitude, angles[1]);
    AddDegrees(d, OperandName::CentreLongitude, angles[2]);
    AddDegrees(d, OperandName::Azimuth, angles[0]);
  } else {
    d->method = "Hotine oblique Mercator (two points)";
    AddDegrees(d, OperandName::CentreLatitude, angles[0]);
    AddDegrees(d, OperandName::Latitude1, angles[1]);
    AddDegrees(d, OperandName::Longitude1, angles[2]);
    AddDegrees(d, OperandName::Latitude2, angles[3]);
    AddDegrees(d, OperandName::Longitude2, angles[4]);
    // Not written but derived: the same line by its centre.
    AddDegrees(d, OperandName::CentreLongitude, s->centreLongitude);
    AddDegrees(d, OperandName::Azimuth, s->centreAzimuth);
  }
  AddOperand(d, OperandName::K0, s->k0);
}
