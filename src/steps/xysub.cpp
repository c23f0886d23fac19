#include "steps/xysub.h"

#include "steps/append_step.h"
#include "steps/describe.h"

int AppendXysubStep(double dx, double dy, Step** link, int32_t* error) {
  auto* step = AppendStep<XysubStep>(link, StepXysub, error);
  if (step == nullptr) return 0;
  step->dx = dx;
  step->dy = dy;
  return 1;
}

int XysubUnit::Invert(const Step* step, StepInversion& inversion) {
  const auto* s = static_cast<const XysubStep*>(step);
  return AppendXysubStep(-s->dx, -s->dy, inversion.link, inversion.error);
}

void XysubUnit::Describe(const Step* step, ruvize::StepDescription* d) {
  const auto* s = static_cast<const XysubStep*>(step);
  d->method = "shift of x and y";
  AddMetres(d, OperandName::Dx, s->dx);
  AddMetres(d, OperandName::Dy, s->dy);
}
