// Running points through a compiled chain, and releasing it.
#pragma once
#include <cstdint>

#include "engine/step.h"
#include "projections/turns.h"

// One step on one point; a STACK step saves into its savedX/Y/Z.
void RunStep(const Step* step, double* point);
// Every step runs over a block of points before the next step; the results,
// STACK's saved values included, are those of running each point through the
// whole chain in turn. vectorLanes selects the vector path for the formula
// steps (see ChooseVectorLanes).
void RunChain(const Step* chain, int32_t count, double* in, double* out, bool vectorLanes);
void ReleaseChain(Step* chain);
