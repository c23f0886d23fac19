#include "projections/gauss.h"

#include <cmath>

#include "ruvize_error_codes.h"
#include "projections/frame.h"
#include "steps/describe.h"

namespace {

constexpr SeriesRows KrugerAlphaRows = {
    {0.5, -0.6666666666666666, 0.3125, 0.22777777777777777},
    {0, 0.2708333333333333, -0.6, 0.38680555555555557},
    {0, 0, 0.25416666666666665, -0.7357142857142858},
    {0, 0, 0, 0.30729786706349205},
};

// The β rows negated, so that one summation serves both directions.
constexpr SeriesRows NegatedKrugerBetaRows = {
    {-0.5, 0.6666666666666666, -0.3854166666666667, 0.002777777777777778},
    {0, -0.020833333333333332, -0.06666666666666667, 0.3034722222222222},
    {0, 0, -0.035416666666666666, 0.04404761904761905},
    {0, 0, 0, -0.02726314484126984},
};

}  // namespace

void SetupGauss(bool forward, double a, double f, double k0, GaussParams* params) {
  const double n = ThirdFlattening(f);
  params->scaledRadius = ((((n * n) * 0.0625 + 1) * n * n) * 0.25 + 1) * a * k0 / (n + 1);
  SeriesCoefficients(forward ? KrugerAlphaRows : NegatedKrugerBetaRows, n, params->kruger);
  MakeConformalSeries(forward, f, &params->conformal);
}

namespace {

// Central meridian, false northing and easting, scale factor.
int ReadZone(ProjectionStatement& ps, GaussStep* step) {
  step->a = ps.a;
  step->f = ps.f;
  ProjectionOrigin& origin = step->origin;
  origin.shiftsNorthing = true;
  origin.shiftsEasting = true;
  if (!ReadMeridianOperand(ps, &origin.centralMeridian)) return 0;
  step->writtenMeridian = origin.centralMeridian;
  if (!ReadNumberPairOperand(ps, &origin.falseNorthing, &origin.falseEasting)) return 0;
  return ReadScaleOperand(ps, &step->k0);
}

// A second zone turns the pair into a conversion from one zone's plane to the
// other's: the inverse step leaves longitudes from the first meridian, and the
// forward step counts them from the second.
int CompileSecondZone(ProjectionStatement& ps, GaussStep* first) {
  if (ps.forward) {
    *ps.error = ErrSystemNotPlan;
    return 0;
  }
  auto* second = AppendStep<GaussStep>(&first->next, StepGaussForward, ps.error);
  if (second == nullptr) return 0;
  *ps.secondStep = second;
  if (!ReadZone(ps, second)) return 0;
  second->origin.centralMeridian -= first->origin.centralMeridian;
  first->origin.centralMeridian = 0.0;
  GaussUnit::SetUp(true, second);
  *ps.runningType = TokPlan;
  return 1;
}

}  // namespace

int GaussUnit::Compile(ProjectionStatement& ps) {
  auto* step = AppendProjectionStep<GaussStep>(ps);
  if (step == nullptr) return 0;
  if (!ReadZone(ps, step)) return 0;
  SetUp(ps.forward, step);
  if (!HasOperand(ps)) return 1;
  return CompileSecondZone(ps, step);
}

void GaussUnit::SetUp(bool forward, GaussStep* step) {
  SetupGauss(forward, step->a, step->f, step->k0, &step->params);
}

void GaussUnit::Describe(const Step* step, ruvize::StepDescription* d) {
  const auto* s = static_cast<const GaussStep*>(step);
  d->method = "transverse Mercator (Gauss-Krueger series)";
  AddEllipsoid(d, s->a, s->f);
  AddDegrees(d, OperandName::CentralMeridian, s->writtenMeridian);
  AddOperand(d, OperandName::K0, s->k0);
  AddMetres(d, OperandName::FalseNorthing, s->origin.falseNorthing);
  AddMetres(d, OperandName::FalseEasting, s->origin.falseEasting);
}
