#include "projections/lambert_azimuthal.h"

#include <cmath>

#include "projections/frame.h"

namespace {

// The double nearest to π/2: an origin given as 90° is polar.
constexpr double PolarOrigin = 1.5707963267948966;
// Successive values often alternate in the last bit; this ends the loop.
constexpr int NewtonUpdates = 64;
// Near the root the updates often cycle through a few neighbouring doubles.
// Once a value comes back the cycle is known, and with it the value that the
// last update would give: cycles up to this length end the loop early.
constexpr int CycleMemory = 16;

}  // namespace

namespace {

// q of the latitude whose sine is s: the iteration has the sine already.
double AuthalicQOfSine(double s, double e, double e2) {
  if (e == 0) return 2 * s;
  return (1 - e2) * (s / (1 - e2 * s * s) - std::log((1 - e * s) / (1 + e * s)) / (2 * e));
}

}  // namespace

double AuthalicQ(double phi, double e, double e2) {
  return AuthalicQOfSine(std::sin(phi), e, e2);
}

double InverseAuthalicQ(double q, double e, double e2, int maxUpdates) {
  double phi = std::asin(q / 2);
  if (phi == 0) return 0;
  double seen[CycleMemory];  // the value after k updates at k % CycleMemory
  seen[0] = phi;
  for (int k = 0; k < maxUpdates; ++k) {
    const double s = std::sin(phi);
    const double w = 1 - e2 * s * s;
    const double next =
        phi + (q - AuthalicQOfSine(s, e, e2)) * (w * w) / (2 * (1 - e2) * std::cos(phi));
    for (int d = 1; d <= CycleMemory && d <= k + 1; ++d) {
      if (next == seen[(k + 1 - d) % CycleMemory]) {
        const int start = k + 1 - d;
        return seen[(start + (maxUpdates - start) % d) % CycleMemory];
      }
    }
    seen[(k + 1) % CycleMemory] = next;
    phi = next;
  }
  return phi;
}

void SetupEqualArea(double a, double f, double phi0, EqualAreaParams* params) {
  params->flags = 0;
  if (phi0 < 0) {
    phi0 = -phi0;
    params->flags = EqualAreaSouth;
  }
  params->e2 = f * (2 - f);
  params->e = std::sqrt(params->e2);
  params->a = a;
  params->qPole = AuthalicQ(std::asin(1.0), params->e, params->e2);
  params->qOrigin = AuthalicQ(phi0, params->e, params->e2);
  params->authalicRadius = std::sqrt(params->qPole * 0.5) * a;
  if (phi0 < PolarOrigin) {
    const double beta0 = std::asin(params->qOrigin / params->qPole);
    params->cosBeta0 = std::cos(beta0);
    params->sinBeta0 = std::sin(beta0);
    const double s = std::sin(phi0);
    const double w = std::sqrt(1 - params->e2 * s * s);
    params->dFactor = a * std::cos(phi0) / (w * params->cosBeta0 * params->authalicRadius);
  } else {
    params->flags += EqualAreaPolar;
    params->dFactor = 0.0;
    params->cosBeta0 = 0.0;
    params->sinBeta0 = 0.0;
  }
}

void EqualAreaForward(double* point, const EqualAreaParams& params) {
  // A southern origin is the mirror image of the northern one.
  const double mirror = params.flags & EqualAreaSouth ? -1.0 : 1.0;
  const double phi = mirror * point[0];
  const double lam = mirror * point[1];
  const double q = AuthalicQ(phi, params.e, params.e2);
  if (params.flags & EqualAreaPolar) {
    const double rho = mirror * (params.a * std::sqrt(params.qPole - q));
    point[0] = -rho * std::cos(lam);
    point[1] = rho * std::sin(lam);
    return;
  }
  const double beta = std::asin(q / params.qPole);
  const double sinBeta = std::sin(beta);
  const double cosBeta = std::cos(beta);
  const double cosLam = std::cos(lam);
  const double D = params.dFactor;
  const double cosC = params.sinBeta0 * sinBeta + params.cosBeta0 * cosBeta * cosLam;
  const double B = mirror * (params.authalicRadius * std::sqrt(2 / (1 + cosC)));
  point[0] = (B / D) * (params.cosBeta0 * sinBeta - params.sinBeta0 * cosBeta * cosLam);
  point[1] = B * D * cosBeta * std::sin(lam);
}

void EqualAreaInverse(double* point, const EqualAreaParams& params) {
  const double mirror = params.flags & EqualAreaSouth ? -1.0 : 1.0;
  const double X = mirror * point[0];
  const double Y = mirror * point[1];
  double q;
  double lam;
  if (params.flags & EqualAreaPolar) {
    const double rho = std::sqrt(Y * Y + X * X);
    q = params.qPole - (rho / params.a) * (rho / params.a);
    lam = std::atan2(Y, -X);
  } else {
    const double D = params.dFactor;
    const double rho = std::sqrt((Y / D) * (Y / D) + (D * X) * (D * X));
    const double ce = 2 * std::asin(rho / (2 * params.authalicRadius));
    if (rho == 0) {
      q = params.sinBeta0 * params.qPole;
      lam = 0.0;
    } else {
      const double sinCe = std::sin(ce);
      const double cosCe = std::cos(ce);
      q = params.qPole * (cosCe * params.sinBeta0 + D * X * sinCe * params.cosBeta0 / rho);
      lam = std::atan2(Y * sinCe,
                       D * (rho * params.cosBeta0 * cosCe - D * X * params.sinBeta0 * sinCe));
    }
  }
  const double phi = q == std::fabs(params.qPole)
                         ? std::asin(1.0)
                         : InverseAuthalicQ(q, params.e, params.e2, NewtonUpdates);
  point[0] = mirror * phi;
  point[1] = mirror * lam;
}

int CompileEqualArea(ProjectionStatement& ps) {
  auto* step = AppendProjectionStep<EqualAreaStep>(ps);
  if (step == nullptr) return 0;
  double phi0;
  if (!ReadMeridianOperand(ps, &step->centralMeridian)) return 0;
  if (!ReadAngleOperand(ps, &phi0)) return 0;
  SetupEqualArea(ps.a, ps.f, phi0, &step->params);
  return 1;
}
