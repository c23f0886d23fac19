#include "projections/lambert_azimuthal.h"

#include <algorithm>
#include <cmath>

#include "projections/frame.h"
#include "steps/describe.h"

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
  params->gapOfNearestHalfPi = AuthalicGapOfSinCos(std::sin(NearestHalfPi), std::cos(NearestHalfPi),
                                                    params->e, params->e2);
  const double e4 = params->e2 * params->e2;
  const double e6 = e4 * params->e2;
  params->fromAuthalic = {{params->e2 / 3 + 31 * e4 / 180 + 517 * e6 / 5040,
                           23 * e4 / 360 + 251 * e6 / 3780, 761 * e6 / 45360, 0}};
  // Twice the size of the first term left out, and never under a nanoradian.
  params->startBelow = std::max(1e-9, 2 * e4 * e4);
  if (phi0 < NearestHalfPi) {  // an origin given as 90° is polar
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

int EqualAreaUnit::Compile(ProjectionStatement& ps) {
  auto* step = AppendProjectionStep<EqualAreaStep>(ps);
  if (step == nullptr) return 0;
  step->a = ps.a;
  step->f = ps.f;
  double& phi0 = step->originLatitude;
  step->origin.wrapsInverse = true;
  if (!ReadMeridianOperand(ps, &step->origin.centralMeridian)) return 0;
  if (!ReadAngleOperand(ps, &phi0)) return 0;
  SetupEqualArea(ps.a, ps.f, phi0, &step->params);
  return 1;
}

void EqualAreaUnit::Describe(const Step* step, ruvize::StepDescription* d) {
  const auto* s = static_cast<const EqualAreaStep*>(step);
  d->method = "Lambert azimuthal equal-area";
  AddEllipsoid(d, s->a, s->f);
  AddDegrees(d, "central_meridian", s->origin.centralMeridian);
  AddDegrees(d, "origin_latitude", s->originLatitude);
}
