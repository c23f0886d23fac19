// The steps whose formulas are written for any lane type (engine/lanes.h):
// the projections with the shifts of origin around them, the geocentric
// conversions and the seven-parameter shifts.
#pragma once

#include "engine/geocentric.h"
#include "engine/seven_param.h"
#include "engine/step.h"
#include "projections/gauss.h"
#include "projections/lambert.h"
#include "projections/lambert_azimuthal.h"
#include "projections/mercator.h"
#include "projections/oblique_mercator.h"
#include "projections/stereographic.h"
#include "projections/turns.h"

namespace formula_steps {

template <class T>
void RunGaussForward(const GaussStep* step, T* p) {
  p[1] -= step->centralMeridian;
  GaussForward(p, step->params);
  p[0] += step->falseNorthing;
  p[1] += step->falseEasting;
}

template <class T>
void RunGaussInverse(const GaussStep* step, T* p) {
  p[0] -= step->falseNorthing;
  p[1] -= step->falseEasting;
  GaussInverse(p, step->params);
  p[1] += step->centralMeridian;
}

template <class T>
void RunLambertForward(const LambertStep* step, T* p) {
  p[1] -= step->centralMeridian;
  LambertForward(p, step->params);
  p[0] -= step->originNorthing;
}

template <class T>
void RunLambertInverse(const LambertStep* step, T* p) {
  p[0] += step->originNorthing;
  LambertInverse(p, step->params);
  p[1] = WrapLongitude(p[1] + step->centralMeridian);
}

template <class T>
void RunMercatorForward(const MercatorStep* step, T* p) {
  p[1] -= step->centralMeridian;
  MercatorForward(p, step->params);
  p[0] -= step->originNorthing;
}

template <class T>
void RunMercatorInverse(const MercatorStep* step, T* p) {
  p[0] += step->originNorthing;
  MercatorInverse(p, step->params);
  p[1] += step->centralMeridian;
}

template <class T>
void RunObliqueMercatorForward(const ObliqueMercatorStep* step, T* p) {
  p[1] -= step->centralMeridian;
  ObliqueMercatorForward(p, step->params);
}

template <class T>
void RunObliqueMercatorInverse(const ObliqueMercatorStep* step, T* p) {
  ObliqueMercatorInverse(p, step->params);
  p[1] += step->centralMeridian;
}

template <class T>
void RunStereoForward(const StereoStep* step, T* p) {
  p[1] -= step->centralMeridian;
  StereoForward(p, step->params);
}

template <class T>
void RunStereoInverse(const StereoStep* step, T* p) {
  StereoInverse(p, step->params);
  p[1] = WrapLongitude(p[1] + step->centralMeridian);
}

template <class T>
void RunEqualAreaForward(const EqualAreaStep* step, T* p) {
  p[1] -= step->centralMeridian;
  EqualAreaForward(p, step->params);
}

template <class T>
void RunEqualAreaInverse(const EqualAreaStep* step, T* p) {
  EqualAreaInverse(p, step->params);
  p[1] = WrapLongitude(p[1] + step->centralMeridian);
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
      RunGaussForward(static_cast<const GaussStep*>(step), p);
      return true;
    case StepGaussInverse:
      RunGaussInverse(static_cast<const GaussStep*>(step), p);
      return true;
    case StepLambertForward:
      RunLambertForward(static_cast<const LambertStep*>(step), p);
      return true;
    case StepLambertInverse:
      RunLambertInverse(static_cast<const LambertStep*>(step), p);
      return true;
    case StepMercatorForward:
      RunMercatorForward(static_cast<const MercatorStep*>(step), p);
      return true;
    case StepMercatorInverse:
      RunMercatorInverse(static_cast<const MercatorStep*>(step), p);
      return true;
    case StepObliqueMercatorForward:
      RunObliqueMercatorForward(static_cast<const ObliqueMercatorStep*>(step), p);
      return true;
    case StepObliqueMercatorInverse:
      RunObliqueMercatorInverse(static_cast<const ObliqueMercatorStep*>(step), p);
      return true;
    case StepStereoForward:
      RunStereoForward(static_cast<const StereoStep*>(step), p);
      return true;
    case StepStereoInverse:
      RunStereoInverse(static_cast<const StereoStep*>(step), p);
      return true;
    case StepEqualAreaForward:
      RunEqualAreaForward(static_cast<const EqualAreaStep*>(step), p);
      return true;
    case StepEqualAreaInverse:
      RunEqualAreaInverse(static_cast<const EqualAreaStep*>(step), p);
      return true;
    default:
      return false;
  }
}
