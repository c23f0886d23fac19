// The vector path: the formula steps run several points at a time where the
// library was built with the vector math library and the processor can run
// it; the chain falls back to one point at a time everywhere else.
#pragma once

#include "steps/step.h"

// Whether a transformation compiled now runs on the vector path, given the
// configuration's choice.
bool ChooseVectorLanes(bool configured);

// Tests run the whole suite once on each path: -1 follows the configuration,
// 0 forces the scalar path, 1 the vector path where it can run.
void OverrideVectorLanes(int choice);

// Runs a formula step, of the unit at that place of the kind table, over the
// first count points of the block (a multiple of VectorLaneWidth); false when
// the unit has no lane formulas.
bool RunStepLanes(int unit, const Step* step, CoordinateBlock* block, int count);
