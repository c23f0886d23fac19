// What every projection unit shares: its run operation, the formulas of its
// direction between the shifts of its origin record, and its invert
// operation, the same record set up for the other direction.
#pragma once
#include <cstdint>

#include "projections/origin.h"
#include "steps/append_step.h"
#include "steps/step.h"
#include "steps/step_inversion.h"

struct ProjectionStatement;

// Unit names its rows (Kinds: the forward type first, then the inverse), its
// Formulas, and SetUp, which sets the params of a direction from the operands
// the record keeps; Record holds an origin and the formulas' params.
template <class Unit, class Record>
struct ProjectionUnit : PointUnit {
  static constexpr int32_t ForwardType = Unit::Kinds[0].type;
  static constexpr int32_t InverseType = Unit::Kinds[1].type;
  static constexpr bool Lanes = true;
  static constexpr int32_t Mixes = PlaneCoordinateFlags;  // the height is carried
  template <class T>
  static void Run(const Step* step, T* p) {
    const auto* s = static_cast<const Record*>(step);
    const bool forward = step->type == ForwardType;
    Project(s->origin, forward, p, [s, forward](T* q) { Unit::Formulas(forward, q, s->params); });
  }
  // The geographic side: what the forward takes, what the inverse gives.
  static ruvize::PointStatus Refuses(const Step* step, const double* p, bool result) {
    return (step->type == ForwardType) != result ? LatitudeRefusal(p) : ruvize::PointStatus::Good;
  }
  static int Invert(const Step* step, StepInversion& inversion) {
    const bool forward = step->type == ForwardType;
    Record* inverse = AppendCopy(*static_cast<const Record*>(step),
                                 forward ? InverseType : ForwardType, inversion.link,
                                 inversion.error);
    if (inverse == nullptr) return 0;
    Unit::SetUp(!forward, inverse);
    return 1;
  }
};
