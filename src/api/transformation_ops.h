// The constant table of operations through which a compiled description (the
// record of compiler/transformation_record.h) is reached, and a new record.
#pragma once
#include <cstdint>

#include "compiler/transformation_record.h"

struct TransformationOps {
  void (*Load)(Transformation* t, const char* descriptionPath, const char* ellipsoidPath);
  double* (*Compute)(Transformation* t, int32_t count, double* in, double* out);
  int (*HasSteps)(const Transformation* t);
  const char* (*LookUpMessage)(Transformation* t, const char* messageFile);
  void (*Destroy)(Transformation** holder);
  int32_t (*ErrorCode)(const Transformation* t);
  char* (*ErrorContext)(const Transformation* t, char* destination);  // at least 81 bytes
};

extern const TransformationOps TransformationOpsTable;

// Looks the error code up in a message file; the result is in messageText.
const char* LookUpMessage(Transformation* t, const char* messageFile);

// A new transformation with an empty chain, or null when memory is exhausted.
Transformation* CreateTransformation();
