// The compiled form of one description: its chain and what its statements
// recorded of the systems, the area and the error of a failed compile.
#pragma once
#include <cstdint>

#include "steps/step.h"

struct TransformationOps;

constexpr int SystemNameMax = 32;
constexpr int MessageTextMax = 80;
constexpr int ErrorContextMax = 80;

// Index of the per-system fields.
enum SystemBlock : int32_t { BlockNone = -1, BlockSource = 0, BlockTarget = 1, BlockIntermediate = 2 };

struct Transformation {
  const TransformationOps* ops;
  Step* chain;
  char systemName[3][SystemNameMax + 1];
  char messageText[MessageTextMax + 1];
  char errorContext[ErrorContextMax + 1];
  double ellipsoidA;
  double ellipsoidF;
  double area[4];
  double grundmedelfel;
  int32_t systemType[3];
  int32_t systemUnit[3];
  int32_t heightType[3];
  int32_t heightUnit[3];
  int32_t grundmedelfelInteger;
  int32_t errorCode;
  int32_t errorStatement;  // the failing statement's place, 0 first; -1 for none
  LaneWidth lanes;  // chosen when the description is loaded
};
