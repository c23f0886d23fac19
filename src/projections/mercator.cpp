#include "projections/mercator.h"

#include <cmath>

#include "ruvize_error_codes.h"
#include "projections/frame.h"
#include "steps/describe.h"

void SetupMercator(bool forward, double a, double f, double phiTs, double k0,
                   MercatorParams* params) {
  MakeConformalSeries(forward, f, &params->conformal);
  const double s = Sin(phiTs);
  params->mercatorRadius = (Cos(phiTs) * a * k0) / std::sqrt(1 - ((2 - f) * s * s) * f);
}

int MercatorUnit::Compile(ProjectionStatement& ps) {
  auto* step = AppendProjectionStep<MercatorStep>(ps);
  if (step == nullptr) return 0;
  step->a = ps.a;
  step->f = ps.f;
  double& phi0 = step->originLatitude;
  double& k0 = step->k0;
  double& phiTs = step->trueScaleLatitude;
  step->origin.shiftsNorthing = true;
  if (!ReadMeridianOperand(ps, &step->origin.centralMeridian)) return 0;
  if (!ReadAngleOperand(ps, &phi0)) return 0;
  if (!ReadScaleOperand(ps, &k0)) return 0;
  if (!ReadAngleOperand(ps, &phiTs)) return 0;
  SetUp(true, step);
  double origin[3] = {phi0, 0, 0};
  MercatorForward(origin, step->params);
  step->origin.falseNorthing = -origin[0];
  if (!ps.forward) SetUp(false, step);
  return 1;
}

void MercatorUnit::SetUp(bool forward, MercatorStep* step) {
  SetupMercator(forward, step->a, step->f, step->trueScaleLatitude, step->k0, &step->params);
}

void MercatorUnit::Describe(const Step* step, ruvize::StepDescription* d) {
  const auto* s = static_cast<const MercatorStep*>(step);
  d->method = "Mercator";
  AddEllipsoid(d, s->a, s->f);
  AddDegrees(d, OperandName::CentralMeridian, s->origin.centralMeridian);
  AddDegrees(d, OperandName::OriginLatitude, s->originLatitude);
  AddOperand(d, OperandName::K0, s->k0);
  AddDegrees(d, OperandName::TrueScaleLatitude, s->trueScaleLatitude);
  // Not written but derived: the northing that puts the origin latitude at 0.
  AddMetres(d, OperandName::FalseNorthing, s->origin.falseNorthing);
}
