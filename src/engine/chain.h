// Running points through a compiled chain, and releasing it.
#pragma once
#include <cstdint>

#include "projections/turns.h"
#include "steps/step.h"

// Every step runs over a block of points before the next step; the results
// are those of running each point through the whole chain in turn. The chain
// is only read, so any number of calls may run it at once. in == out is in
// place. lanes selects the path for the formula steps: One point at a time,
// or the vector path of that width (see ChooseLaneWidth).
void RunChain(const Step* chain, int64_t count, const double* in, double* out, LaneWidth lanes);
// The same, with each point asked of every step whether the step takes it and
// what it gives (the units' Refuses) and its result whether it is finite: a
// point that fails comes out as three infinities, its status in status (when
// not null) says why. wrapLongitude brings a good point's longitude within
// ±π (a chain that gives geographic points).
void RunChainChecked(const Step* chain, int64_t count, const double* in, double* out,
                     LaneWidth lanes, ruvize::PointStatus* status, bool wrapLongitude);
void ReleaseChain(Step* chain);
