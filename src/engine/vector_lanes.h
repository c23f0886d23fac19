// The vector paths: the formula steps run four or eight points at a time where
// the library was built with the vector math library and the processor can
// run it; the chain falls back to one point at a time everywhere else.
#pragma once

#include "steps/step.h"

// The widest group the processor and this build can run.
LaneWidth ProcessorLaneWidth();

// The width a transformation compiled now runs with: the configuration's
// widest, as far as the processor goes.
LaneWidth ChooseLaneWidth(LaneWidth configured);

// Tests run the whole suite once on each path: from now on widest stands in
// for every configuration's choice.
void OverrideLaneWidth(LaneWidth widest);

// Runs a formula step, of the unit at that place of the kind table, over the
// first count points of the block (a multiple of width, which is Four or
// Eight); false when the unit has no lane formulas.
bool RunStepLanes(int unit, const Step* step, CoordinateBlock* block, int count, LaneWidth width);

// Each width's unit, built for its instruction set.
bool RunStepFourLanes(int unit, const Step* step, CoordinateBlock* block, int count);
bool RunStepEightLanes(int unit, const Step* step, CoordinateBlock* block, int count);
