#include "steps/geocentric.h"

#include "ruvize_error_codes.h"
#include "steps/append_step.h"
#include "steps/describe.h"

int CompileGeocentricStatement(int32_t code, double a, double f, int32_t* runningType,
                               Step** link, int32_t* error) {
  if (a == -1.0) {
    *error = ErrNoEllipsoid;
    return 0;
  }
  auto* step = AppendStep<GeocentricStep>(link, code, error);
  if (step == nullptr) return 0;
  step->a = a;
  step->e2 = f * (2 - f);
  step->f = f;
  *runningType = code == TokGeocart ? TokCart : TokLatlong;
  return 1;
}

int GeocentricUnit::Compile(StepStatement& s) {
  return CompileGeocentricStatement(s.keyword, s.a, s.f, s.runningType, s.link, s.error);
}

int GeocentricUnit::Invert(const Step* step, StepInversion& inversion) {
  const int32_t type = step->type == StepGeoCart ? StepCartGeo : StepGeoCart;
  return AppendCopy(*static_cast<const GeocentricStep*>(step), type, inversion.link,
                    inversion.error) != nullptr;
}

void GeocentricUnit::Describe(const Step* step, ruvize::StepDescription* d) {
  const auto* s = static_cast<const GeocentricStep*>(step);
  d->method = "geographic to geocentric";
  AddEllipsoid(d, s->a, s->f);
}
