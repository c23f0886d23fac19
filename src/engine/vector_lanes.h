// The lane paths: the formula steps run two points at a time on the scalar
// path, with its own functions, and four or eight at a time on the vector
// paths where the processor can run them; kinds without lane formulas run
// one point at a time.
#pragma once

#include "steps/step.h"

// The widest group the processor can run.
LaneWidth ProcessorLaneWidth();

// The width a transformation compiled now runs with: the configuration's
// widest, as far as the processor goes.
LaneWidth ChooseLaneWidth(LaneWidth configured);

// Tests run the whole suite once on each path: from now on widest stands in
// for every configuration's choice.
void OverrideLaneWidth(LaneWidth widest);

// The points a path runs side by side: two on the scalar path, else its width.
int GroupPoints(LaneWidth width);

// Runs a formula step, of the unit at that place of the kind table, over the
// first count points of the block (a multiple of GroupPoints(width)); false
// when the unit has no lane formulas.
bool RunStepLanes(int unit, const Step* step, CoordinateBlock* block, int count, LaneWidth width);

// Each group's unit: the scalar path's pairs, and each vector width's unit,
// built for its instruction set.
bool RunStepPairs(int unit, const Step* step, CoordinateBlock* block, int count);
bool RunStepFourLanes(int unit, const Step* step, CoordinateBlock* block, int count);
bool RunStepEightLanes(int unit, const Step* step, CoordinateBlock* block, int count);
