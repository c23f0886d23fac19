// The compiled form of one description, reached through its constant table of
// operations.
#pragma once
#include <cstdint>

#include "engine/step.h"

struct Transformation;

struct TransformationOps {
  void (*Load)(Transformation* t, const char* descriptionPath, const char* ellipsoidPath);
  double* (*Compute)(Transformation* t, int32_t count, double* in, double* out);
  int (*HasSteps)(const Transformation* t);
  const char* (*LookUpMessage)(Transformation* t, const char* messageFile);
  void (*Destroy)(Transformation** holder);
  int32_t (*ErrorCode)(const Transformation* t);
  char* (*ErrorContext)(const Transformation* t, char* destination);  // at least 81 bytes
};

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
  bool vectorLanes;  // chosen when the description is loaded
};

extern const TransformationOps TransformationOpsTable;

// Looks the error code up in a message file; the result is in messageText.
const char* LookUpMessage(Transformation* t, const char* messageFile);

// A new transformation with an empty chain, or null when memory is exhausted.
Transformation* CreateTransformation();
