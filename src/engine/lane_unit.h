// What the unit of each lane width builds from its type's own operators and
// functions: its trigonometric functions lane by lane, and the run of a
// formula step over a block. Included only by those
// units, whose lane types live in an unnamed namespace, so that every
// instantiation stays inside its unit.
#pragma once
#include <array>
#include <cmath>

#include "engine/vector_lanes.h"
#include "kinds/step_units.h"

namespace lane_unit {

// The vector trigonometric functions reduce a whole group's arguments the slow
// way when any lane is this large or NaN, which moves the other lanes' results
// by an ulp. So such a group runs its small lanes together and every other
// lane as a group of its own value, as that point runs alone.
constexpr double TrigFastRange = 15.0;

// The group with a lane at or beyond TrigFastRange, out of line so that the
// common group's path stays as short as the function's own.
template <class L, class F>
[[gnu::noinline]] auto InOwnLanesApart(L x, F f) {
  const auto slow = (Fabs(x) >= L(TrigFastRange)) | (x != x);
  auto together = f(Select(slow, L(0.0), x));
  constexpr std::size_t N = std::tuple_size_v<decltype(together)>;
  double values[L::Width];
  double results[N][L::Width];
  x.Store(values);
  for (std::size_t k = 0; k < N; ++k) together[k].Store(results[k]);
  for (int i = 0; i < L::Width; ++i) {
    if (std::fabs(values[i]) < TrigFastRange) continue;
    const auto alone = f(L(values[i]));
    for (std::size_t k = 0; k < N; ++k) {
      double lanes[L::Width];
      alone[k].Store(lanes);
      results[k][i] = lanes[0];
    }
  }
  for (std::size_t k = 0; k < N; ++k) together[k] = L::Load(results[k]);
  return together;
}

// f maps a group to N groups of results.
template <class L, class F>
[[gnu::always_inline]] inline auto InOwnLanes(L x, F f) {
  if (!Any((Fabs(x) >= L(TrigFastRange)) | (x != x))) [[likely]] return f(x);
  return InOwnLanesApart(x, f);
}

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
