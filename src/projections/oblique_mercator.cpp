#include "projections/oblique_mercator.h"

#include <cmath>

#include "api/error_codes.h"
#include "projections/frame.h"
#include "projections/turns.h"

namespace {

// The double nearest to −π/2, the south pole as descriptions give it: the
// quarter-turn bound lies beyond it, and its t would be the tangent of an
// angle just past a quarter turn, negative, with a NaN power.
constexpr double SouthPole = -1.5707963267948966;
// 2^−52: |U'| this close to 1 is the image of a pole.
constexpr double PoleTolerance = 2.220446049250313e-16;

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
    *lam0 = second - std::asin(((F - 1 / F) * std::tan(gamma0)) * 0.5) / B;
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

void ObliqueMercatorForward(double* point, const ObliqueMercatorParams& params) {
  const double phi = point[0];
  const double lam = point[1];
  const double A = params.hotineA;
  const double B = params.hotineB;
  double u;
  double v;
  if (phi <= SouthPole || phi >= QuarterTurn) {
    // The poles, where t is 0 or infinite: their images are the limits.
    const double g = std::atan2(params.sinGamma0, params.cosGamma0);
    v = (A / B) * std::log(std::tan((phi > 0 ? QuarterTurn - g : QuarterTurn + g) * 0.5));
    u = (A / B) * phi;
  } else {
    const double Q = params.hotineE / std::pow(ConformalT(phi, params.conformal), B);
    const double S = (Q - 1 / Q) * 0.5;
    const double V = std::sin(B * lam);
    const double U = ((S * params.sinGamma0 - V * params.cosGamma0) * 2) / (1 / Q + Q);
    v = A * std::log((1 - U) / (1 + U)) / (B + B);
    const double c = std::cos(B * lam);
    const double w = V * params.sinGamma0 + S * params.cosGamma0;
    u = c == 0 ? (B * lam) * A : A * std::atan(w / c) / B;
  }
  point[0] = u * params.cosAlphaC - v * params.sinAlphaC;
  point[1] = u * params.sinAlphaC + v * params.cosAlphaC;
}

void ObliqueMercatorInverse(double* point, const ObliqueMercatorParams& params) {
  const double x = point[0];
  const double y = point[1];
  const double BA = params.hotineB / params.hotineA;
  const double u = params.cosAlphaC * x + y * params.sinAlphaC;
  const double v = params.cosAlphaC * y - x * params.sinAlphaC;
  const double Q = std::exp(-(v * BA));
  const double S = (Q - 1 / Q) * 0.5;
  const double V = std::sin(BA * u);
  const double U = ((V * params.cosGamma0 + S * params.sinGamma0) * 2) / (1 / Q + Q);
  if (std::fabs(std::fabs(U) - 1) <= PoleTolerance) {
    point[0] = U >= 0 ? QuarterTurn : -QuarterTurn;
    point[1] = 0;
    return;
  }
  const double t = std::pow(params.hotineE / std::sqrt((U + 1) / (1 - U)), 1 / params.hotineB);
  point[0] = SumSineSeries(QuarterTurn - 2 * std::atan(t), params.conformal);
  point[1] = -(std::atan((S * params.cosGamma0 - V * params.sinGamma0) / std::cos(BA * u)) /
               params.hotineB);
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
  const bool azimuthForm = ReadAzimuthMark(ps);
  double angles[5] = {};  // αc, φc, λc or φc, φ1, λ1, φ2, λ2
  const int count = azimuthForm ? 3 : 5;
  for (int i = 0; i < count; ++i) {
    if (!ReadAngleOperand(ps, &angles[i])) return 0;
  }
  double k0;
  if (!ReadScaleOperand(ps, &k0)) return 0;
  const double phiC = azimuthForm ? angles[1] : angles[0];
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
