#include "projections/stereographic.h"

#include <cmath>

#include "projections/frame.h"
#include "steps/describe.h"

void SetupStereo(bool forward, double a, double f, double phi0, double phiS, double k0,
                 StereoParams* params) {
  const double e2 = (2 - f) * f;
  MakeConformalSeries(true, f, &params->conformal);
  params->originLatitude = phi0;
  if (phi0 < 0) {
    phi0 = -phi0;
    phiS = -phiS;
  }
  if (phi0 < NearestHalfPi) {  // an origin given as 90° is polar
    const double chi0 = SumSineSeries(phi0, params->conformal);
    params->cosChi0 = Cos(chi0);
    params->sinChi0 = Sin(chi0);
    const double s = Sin(phi0);
    params->stereoScale = ((Cos(phi0) * a * k0) * 2) / std::sqrt(1 - (s * s) * e2);
  } else {
    // a·k0·m_s/t_s with cos φs/tan(π/4 − φs/2) written as 1 + sin φs, which
    // stays finite at the pole.
    const double e = std::sqrt(e2);
    const double s = Sin(phiS);
    const double q = e * s;
    params->stereoScale = (((s + 1) * a * k0) / std::sqrt(1 - (s * s) * e2)) *
                          Pow((1 - q) / (q + 1), e * 0.5);
    params->cosChi0 = 0.0;
    params->sinChi0 = 1.0;
  }
  if (!forward) MakeConformalSeries(false, f, &params->conformal);
}

int StereoUnit::Compile(ProjectionStatement& ps) {
  auto* step = AppendProjectionStep<StereoStep>(ps);
  if (step == nullptr) return 0;
  step->a = ps.a;
  step->f = ps.f;
  double phi0;
  double& k0 = step->k0;
  step->origin.wrapsInverse = true;
  if (!ReadMeridianOperand(ps, &step->origin.centralMeridian)) return 0;
  if (!ReadAngleOperand(ps, &phi0)) return 0;
  if (!ReadScaleOperand(ps, &k0)) return 0;
  double& phiS = step->trueScaleLatitude;
  phiS = phi0;
  if (HasOperand(ps) && !ReadAngleOperand(ps, &phiS)) return 0;
  step->params.originLatitude = phi0;
  SetUp(ps.forward, step);
  return 1;
}

void StereoUnit::SetUp(bool forward, StereoStep* step) {
  SetupStereo(forward, step->a, step->f, step->params.originLatitude, step->trueScaleLatitude,
              step->k0, &step->params);
}

namespace {

// One ellipsoidal projection through the conformal latitude in every aspect,
// not the double projection through a conformal sphere.
const char* StereoMethod(ruvize::Aspect aspect) {
  switch (aspect) {
    case ruvize::Aspect::Polar:
      return "stereographic through the conformal latitude (polar aspect)";
    case ruvize::Aspect::Equatorial:
      return "stereographic through the conformal latitude (equatorial aspect)";
    case ruvize::Aspect::Oblique:
    case ruvize::Aspect::None: break;
  }
  return "stereographic through the conformal latitude (oblique aspect)";
}

}  // namespace

void StereoUnit::Describe(const Step* step, ruvize::StepDescription* d) {
  const auto* s = static_cast<const StereoStep*>(step);
  d->aspect = AzimuthalAspect(s->params.cosChi0 < StereoTiny, s->params.originLatitude);
  d->method = StereoMethod(d->aspect);
  AddEllipsoid(d, s->a, s->f);
  AddDegrees(d, OperandName::CentralMeridian, s->origin.centralMeridian);
  AddDegrees(d, OperandName::OriginLatitude, s->params.originLatitude);
  AddOperand(d, OperandName::K0, s->k0);
  AddDegrees(d, OperandName::TrueScaleLatitude, s->trueScaleLatitude);
}
