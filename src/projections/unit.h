// What every projection unit shares: its run operation, the formulas of its
// direction between the shifts of its origin record.
#pragma once
#include <cstdint>

#include "projections/origin.h"
#include "steps/step.h"

struct ProjectionStatement;

// Unit names its rows (Kinds: the forward type first) and its Formulas;
// Record holds an origin and the formulas' params.
template <class Unit, class Record>
struct ProjectionUnit : PointUnit {
  static constexpr bool Lanes = true;
  template <class T>
  static void Run(const Step* step, T* p) {
    constexpr int32_t ForwardType = Unit::Kinds[0].type;
    const auto* s = static_cast<const Record*>(step);
    const bool forward = step->type == ForwardType;
    Project(s->origin, forward, p, [s, forward](T* q) { Unit::Formulas(forward, q, s->params); });
  }
};
