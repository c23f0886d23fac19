#include "projections/equal_area.h"

#include <cmath>

#include "projections/frame.h"
#include "steps/describe.h"

void SetupEqualArea(double a, double f, double phi0, EqualAreaParams* params) {
  params->flags = 0;
  if (phi0 < 0) {
    phi0 = -phi0;
    params->flags = EqualAreaSouth;
  }
  params->a = a;
  SetupAuthalic(f, &params->authalic);
  const AuthalicConstants& authalic = params->authalic;
  params->qOrigin = AuthalicQ(phi0, authalic.e, authalic.e2);
  params->authalicRadius = std::sqrt(authalic.qPole * 0.5) * a;
  if (phi0 < NearestHalfPi) {  // an origin given as 90° is polar
    const double beta0 = Asin(params->qOrigin / authalic.qPole);
    params->cosBeta0 = Cos(beta0);
    params->sinBeta0 = Sin(beta0);
    const double s = Sin(phi0);
    const double w = std::sqrt(1 - authalic.e2 * s * s);
    params->dFactor = a * Cos(phi0) / (w * params->cosBeta0 * params->authalicRadius);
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

// One record serves both directions.
void EqualAreaUnit::SetUp(bool, EqualAreaStep*) {}

void EqualAreaUnit::Describe(const Step* step, ruvize::StepDescription* d) {
  const auto* s = static_cast<const EqualAreaStep*>(step);
  d->method = "Lambert azimuthal equal-area";
  d->aspect = AzimuthalAspect((s->params.flags & EqualAreaPolar) != 0, s->originLatitude);
  AddEllipsoid(d, s->a, s->f);
  AddDegrees(d, OperandName::CentralMeridian, s->origin.centralMeridian);
  AddDegrees(d, OperandName::OriginLatitude, s->originLatitude);
}
