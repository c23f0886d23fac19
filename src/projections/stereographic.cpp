#include "projections/stereographic.h"

#include <cmath>

#include "projections/frame.h"
#include "projections/turns.h"

namespace {

// The double nearest to π/2: an origin given as 90° is polar.
constexpr double PolarOrigin = 1.5707963267948966;
// 2^−52: marks the polar aspect, and the radius taken for the origin.
constexpr double Tiny = 2.220446049250313e-16;

}  // namespace

void SetupStereo(bool forward, double a, double f, double phi0, double phiS, double k0,
                 StereoParams* params) {
  const double e2 = (2 - f) * f;
  MakeConformalSeries(true, f, &params->conformal);
  params->originLatitude = phi0;
  if (phi0 < 0) {
    phi0 = -phi0;
    phiS = -phiS;
  }
  if (phi0 < PolarOrigin) {
    const double chi0 = SumSineSeries(phi0, params->conformal);
    params->cosChi0 = std::cos(chi0);
    params->sinChi0 = std::sin(chi0);
    const double s = std::sin(phi0);
    params->stereoScale = ((std::cos(phi0) * a * k0) * 2) / std::sqrt(1 - (s * s) * e2);
  } else {
    // a·k0·m_s/t_s with cos φs/tan(π/4 − φs/2) written as 1 + sin φs, which
    // stays finite at the pole.
    const double e = std::sqrt(e2);
    const double s = std::sin(phiS);
    const double q = e * s;
    params->stereoScale = (((s + 1) * a * k0) / std::sqrt(1 - (s * s) * e2)) *
                          std::pow((1 - q) / (q + 1), e * 0.5);
    params->cosChi0 = 0.0;
    params->sinChi0 = 1.0;
  }
  if (!forward) MakeConformalSeries(false, f, &params->conformal);
}

void StereoForward(double* point, const StereoParams& params) {
  // A southern origin is the mirror image of the northern one.
  const double mirror = params.originLatitude < 0 ? -1.0 : 1.0;
  const double phi = mirror * point[0];
  const double lam = mirror * point[1];
  const double chi = SumSineSeries(phi, params.conformal);
  const double sinChi = std::sin(chi);
  const double cosChi = std::cos(chi);
  if (params.cosChi0 < Tiny) {
    const double rho = mirror * (std::tan((QuarterTurn - chi) * 0.5) * params.stereoScale);
    point[0] = -(rho * std::cos(lam));
    point[1] = rho * std::sin(lam);
    return;
  }
  const double cosLam = std::cos(lam);
  const double cosC = sinChi * params.sinChi0 + (cosChi * params.cosChi0) * cosLam;
  const double k = mirror * (params.stereoScale / (params.cosChi0 * (1 + cosC)));
  point[0] = (sinChi * params.cosChi0 - (cosChi * params.sinChi0) * cosLam) * k;
  point[1] = (cosChi * k) * std::sin(lam);
}

void StereoInverse(double* point, const StereoParams& params) {
  const double mirror = params.originLatitude < 0 ? -1.0 : 1.0;
  const double x = mirror * point[0];
  const double y = mirror * point[1];
  const double rho = std::sqrt(y * y + x * x);
  if (rho < Tiny) {
    point[0] = params.originLatitude;
    point[1] = 0;
    return;
  }
  double chi;
  double lam;
  if (params.cosChi0 < Tiny) {
    lam = std::atan2(y, -x);
    chi = QuarterTurn - 2 * std::atan(rho / params.stereoScale);
  } else {
    const double ce = 2 * std::atan2(rho * params.cosChi0, params.stereoScale);
    const double sinCe = std::sin(ce);
    const double cosCe = std::cos(ce);
    chi = std::asin(cosCe * params.sinChi0 + (sinCe * params.cosChi0 * x) / rho);
    lam = std::atan2(y * sinCe, (cosCe * params.cosChi0) * rho - (sinCe * params.sinChi0) * x);
  }
  point[0] = mirror * SumSineSeries(chi, params.conformal);
  point[1] = mirror * lam;
}

int CompileStereo(ProjectionStatement& ps) {
  auto* step = AppendProjectionStep<StereoStep>(ps);
  if (step == nullptr) return 0;
  double phi0;
  double k0;
  if (!ReadMeridianOperand(ps, &step->centralMeridian)) return 0;
  if (!ReadAngleOperand(ps, &phi0)) return 0;
  if (!ReadScaleOperand(ps, &k0)) return 0;
  double phiS = phi0;
  if (HasOperand(ps) && !ReadAngleOperand(ps, &phiS)) return 0;
  SetupStereo(ps.forward, ps.a, ps.f, phi0, phiS, k0, &step->params);
  return 1;
}
