// XYSUB: the shift of x and y at the ends of the system blocks.
#pragma once
#include <cstdint>

#include "ruvize.hpp"
#include "steps/step.h"
#include "steps/step_inversion.h"

int AppendXysubStep(double dx, double dy, Step** link, int32_t* error);

// Appended by the driver at the ends of the system blocks (AppendXysubStep).
struct XysubUnit : PointUnit {
  static constexpr bool Lanes = true;
  static constexpr int32_t Mixes = 0;
  static constexpr StepKind Kinds[] = {{StepXysub, ruvize::Keyword::Xysub, false}};
  static int Invert(const Step* step, StepInversion& inversion);
  static void Describe(const Step* step, ruvize::StepDescription* d);
  template <class T>
  static void Run(const Step* step, T* p) {
    const auto* s = static_cast<const XysubStep*>(step);
    p[0] += s->dx;
    p[1] += s->dy;
  }
};
