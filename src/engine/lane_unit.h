// What the unit of each lane width builds from its type's own operators and
// functions: the run of a formula step over a block. Included only by those
// units, whose lane types live in an unnamed namespace, so that every
// instantiation stays inside its unit.
#pragma once
#include "engine/vector_lanes.h"
#include "kinds/step_units.h"

namespace lane_unit {

// The step of the unit at that place of the kind table over the block's first
// count points; false when the unit has no lane formulas.
template <class L>
bool RunStep(int unit, const Step* step, CoordinateBlock* block, int count) {
  double* const rows[3] = {block->coordinate[0], block->coordinate[1], block->coordinate[2]};
  bool ran = false;
  VisitUnitAt(unit, [&]<class Unit>() {
    if constexpr (Unit::Lanes) {
      for (int i = 0; i < count; i += L::Width) {
        L p[3] = {L::Load(rows[0] + i), L::Load(rows[1] + i), L::Load(rows[2] + i)};
        Unit::Run(step, p);
        for (int c = 0; c < 3; ++c) p[c].Store(rows[c] + i);
      }
      ran = true;
    }
  });
  return ran;
}

}  // namespace lane_unit
