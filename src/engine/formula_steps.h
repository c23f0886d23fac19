// The steps whose formulas are written for any lane type (engine/lanes.h):
// the projections with the shifts of origin around them, the geocentric
// conversions and the seven-parameter shifts.
#pragma once

#include "steps/geocentric.h"
#include "steps/seven_param.h"
#include "steps/step.h"
#include "projections/gauss.h"
#include "projections/lambert.h"
#include "projections/lambert_azimuthal.h"
#include "projections/mercator.h"
#include "projections/oblique_mercator.h"
#include "projections/stereographic.h"

namespace formula_steps {

// The projection of record S in one direction, between its origin shifts.
template <class S, class T, class Formula>
void RunProjection(const Step* step, bool forward, T* p, Formula formula) {
  const auto* s = static_cast<const S*>(step);
  EnterProjection(s->origin, forward, p);
  formula(p, s->params);
  LeaveProjection(s->origin, forward, p);
}

}  // namespace formula_steps

// Runs the step on the point p (three values of T) if it is one of these
// kinds; false, with p untouched, for any other kind.
template <class T>
bool RunFormulaStep(const Step* step, T* p) {
  using namespace formula_steps;
  switch (step->type) {
    case StepCartGeo: {
      auto* s = static_cast<const GeocentricStep*>(step);
      GeocentricToGeographic(p, s->a, s->e2);
      return true;
    }
    case StepGeoCart: {
      auto* s = static_cast<const GeocentricStep*>(step);
      GeographicToGeocentric(p, s->a, s->e2);
      return true;
    }
    case StepSevenParamForward:
      SevenParamForward(p, static_cast<const SevenParamStep*>(step)->params);
      return true;
    case StepSevenParamInverse:
      SevenParamInverse(p, static_cast<const SevenParamStep*>(step)->params);
      return true;
    case StepGaussForward:
      RunProjection<GaussStep>(step, true, p, GaussForward<T>);
      return true;
    case StepGaussInverse:
      RunProjection<GaussStep>(step, false, p, GaussInverse<T>);
      return true;
    case StepLambertForward:
      RunProjection<LambertStep>(step, true, p, LambertForward<T>);
      return true;
    case StepLambertInverse:
      RunProjection<LambertStep>(step, false, p, LambertInverse<T>);
      return true;
    case StepMercatorForward:
      RunProjection<MercatorStep>(step, true, p, MercatorForward<T>);
      return true;
    case StepMercatorInverse:
      RunProjection<MercatorStep>(step, false, p, MercatorInverse<T>);
      return true;
    case StepObliqueMercatorForward:
      RunProjection<ObliqueMercatorStep>(step, true, p, ObliqueMercatorForward<T>);
      return true;
    case StepObliqueMercatorInverse:
      RunProjection<ObliqueMercatorStep>(step, false, p, ObliqueMercatorInverse<T>);
      return true;
    case StepStereoForward:
      RunProjection<StereoStep>(step, true, p, StereoForward<T>);
      return true;
    case StepStereoInverse:
      RunProjection<StereoStep>(step, false, p, StereoInverse<T>);
      return true;
    case StepEqualAreaForward:
      RunProjection<EqualAreaStep>(step, true, p, EqualAreaForward<T>);
      return true;
    case StepEqualAreaInverse:
      RunProjection<EqualAreaStep>(step, false, p, EqualAreaInverse<T>);
      return true;
    default:
      return false;
  }
}
