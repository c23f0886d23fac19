#include "engine/chain.h"

#include <cstring>

#include "engine/geocentric.h"
#include "engine/plane_formulas.h"
#include "engine/seven_param.h"
#include "platform/heap.h"
#include "projections/gauss.h"
#include "projections/lambert.h"
#include "projections/lambert_azimuthal.h"
#include "projections/mercator.h"
#include "projections/oblique_mercator.h"
#include "projections/stereographic.h"

namespace {

// STACK holds the running point's values in its own step: a chain is run by
// one computation at a time.
void RunStack(const StackStep* step, const double* p) {
  auto* stack = const_cast<StackStep*>(step);
  if (step->components & CoordFirst) stack->savedX = p[0];
  if (step->components & CoordSecond) stack->savedY = p[1];
  if (step->components & CoordThird) stack->savedZ = p[2];
}

void RunGaussForward(const GaussStep* step, double* p) {
  p[1] -= step->centralMeridian;
  GaussForward(p, step->params);
  p[0] += step->falseNorthing;
  p[1] += step->falseEasting;
}

void RunGaussInverse(const GaussStep* step, double* p) {
  p[0] -= step->falseNorthing;
  p[1] -= step->falseEasting;
  GaussInverse(p, step->params);
  p[1] += step->centralMeridian;
}

void RunLambertForward(const LambertStep* step, double* p) {
  p[1] -= step->centralMeridian;
  LambertForward(p, step->params);
  p[0] -= step->originNorthing;
}

void RunLambertInverse(const LambertStep* step, double* p) {
  p[0] += step->originNorthing;
  LambertInverse(p, step->params);
  p[1] = WrapLongitude(p[1] + step->centralMeridian);
}

void RunMercatorForward(const MercatorStep* step, double* p) {
  p[1] -= step->centralMeridian;
  MercatorForward(p, step->params);
  p[0] -= step->originNorthing;
}

void RunMercatorInverse(const MercatorStep* step, double* p) {
  p[0] += step->originNorthing;
  MercatorInverse(p, step->params);
  p[1] += step->centralMeridian;
}

void RunObliqueMercatorForward(const ObliqueMercatorStep* step, double* p) {
  p[1] -= step->centralMeridian;
  ObliqueMercatorForward(p, step->params);
}

void RunObliqueMercatorInverse(const ObliqueMercatorStep* step, double* p) {
  ObliqueMercatorInverse(p, step->params);
  p[1] += step->centralMeridian;
}

void RunStereoForward(const StereoStep* step, double* p) {
  p[1] -= step->centralMeridian;
  StereoForward(p, step->params);
}

void RunStereoInverse(const StereoStep* step, double* p) {
  StereoInverse(p, step->params);
  p[1] = WrapLongitude(p[1] + step->centralMeridian);
}

void RunEqualAreaForward(const EqualAreaStep* step, double* p) {
  p[1] -= step->centralMeridian;
  EqualAreaForward(p, step->params);
}

void RunEqualAreaInverse(const EqualAreaStep* step, double* p) {
  EqualAreaInverse(p, step->params);
  p[1] = WrapLongitude(p[1] + step->centralMeridian);
}

// The polynomials work on coordinates centred and scaled at compile time; the
// result is not scaled back.
void CentreAndScale(const PolynomialStep* step, double* p) {
  p[0] = (p[0] - step->centreX) * step->invScale;
  p[1] = (p[1] - step->centreY) * step->invScale;
}

void RunComplexPolynomial(const PolynomialStep* step, double* p) {
  CentreAndScale(step, p);
  EvalComplexPolynomial(p, step->degree, PolynomialCoefficients(step));
}

void RunPolynomialPair(const PolynomialStep* step, double* p) {
  CentreAndScale(step, p);
  EvalPolynomialPair(p, step->degree, PolynomialCoefficients(step));
}

void RunReturn(const ReturnStep* step, double* p) {
  const StackStep* stack = step->stack;
  if (stack == nullptr) return;  // left by a failed compile
  if (step->components & CoordFirst) p[0] = stack->savedX;
  if (step->components & CoordSecond) p[1] = stack->savedY;
  if (step->components & CoordThird) p[2] = stack->savedZ;
}

}  // namespace

void RunStep(const Step* step, double* p) {
  switch (step->type) {
    case StepCartGeo: {
      auto* s = static_cast<const GeocentricStep*>(step);
      GeocentricToGeographic(p, s->a, s->e2);
      break;
    }
    case StepGeoCart: {
      auto* s = static_cast<const GeocentricStep*>(step);
      GeographicToGeocentric(p, s->a, s->e2);
      break;
    }
    case StepSevenParamForward:
      SevenParamForward(p, static_cast<const SevenParamStep*>(step)->params);
      break;
    case StepSevenParamInverse:
      SevenParamInverse(p, static_cast<const SevenParamStep*>(step)->params);
      break;
    case StepAffine:
      ApplyAffine(p, *static_cast<const AffineStep*>(step));
      break;
    case StepComplexPolynomial:
      RunComplexPolynomial(static_cast<const PolynomialStep*>(step), p);
      break;
    case StepPolynomial:
    case StepPairedPolynomial:
      RunPolynomialPair(static_cast<const PolynomialStep*>(step), p);
      break;
    case StepHeightFormula: {
      auto* s = static_cast<const HeightFormulaStep*>(step);
      p[2] = s->factor * p[2] + s->addend;
      break;
    }
    case StepSetHeight:
      p[2] = static_cast<const SetHeightStep*>(step)->height;
      break;
    case StepStack:
      RunStack(static_cast<const StackStep*>(step), p);
      break;
    case StepReturn:
      RunReturn(static_cast<const ReturnStep*>(step), p);
      break;
    case StepXysub: {
      auto* s = static_cast<const XysubStep*>(step);
      p[0] += s->dx;
      p[1] += s->dy;
      break;
    }
    case StepGaussForward:
      RunGaussForward(static_cast<const GaussStep*>(step), p);
      break;
    case StepGaussInverse:
      RunGaussInverse(static_cast<const GaussStep*>(step), p);
      break;
    case StepLambertForward:
      RunLambertForward(static_cast<const LambertStep*>(step), p);
      break;
    case StepLambertInverse:
      RunLambertInverse(static_cast<const LambertStep*>(step), p);
      break;
    case StepMercatorForward:
      RunMercatorForward(static_cast<const MercatorStep*>(step), p);
      break;
    case StepMercatorInverse:
      RunMercatorInverse(static_cast<const MercatorStep*>(step), p);
      break;
    case StepObliqueMercatorForward:
      RunObliqueMercatorForward(static_cast<const ObliqueMercatorStep*>(step), p);
      break;
    case StepObliqueMercatorInverse:
      RunObliqueMercatorInverse(static_cast<const ObliqueMercatorStep*>(step), p);
      break;
    case StepStereoForward:
      RunStereoForward(static_cast<const StereoStep*>(step), p);
      break;
    case StepStereoInverse:
      RunStereoInverse(static_cast<const StereoStep*>(step), p);
      break;
    case StepEqualAreaForward:
      RunEqualAreaForward(static_cast<const EqualAreaStep*>(step), p);
      break;
    case StepEqualAreaInverse:
      RunEqualAreaInverse(static_cast<const EqualAreaStep*>(step), p);
      break;
    default:
      break;
  }
}

void RunChain(const Step* chain, int32_t count, double* in, double* out) {
  if (count <= 0) return;
  if (out != in) std::memmove(out, in, sizeof(double) * 3 * static_cast<std::size_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    double* p = out + 3 * static_cast<std::size_t>(i);
    for (const Step* step = chain; step != nullptr; step = step->next) RunStep(step, p);
  }
}

void ReleaseChain(Step* chain) {
  while (chain != nullptr) {
    Step* next = chain->next;
    HeapRelease(chain);
    chain = next;
  }
}
