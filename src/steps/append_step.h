// Allocating a step and linking it into the chain at once, as every compile
// and invert operation does.
#pragma once
#include <cstddef>
#include <cstdint>
#include <new>

#include "ruvize_error_codes.h"
#include "platform/heap.h"
#include "steps/step.h"

// Allocates a zeroed T (plus extra bytes after it), sets its type, writes it
// into link and returns it; on exhausted memory writes 103 and returns null.
template <class T>
T* AppendStep(Step** link, int32_t type, int32_t* error, std::size_t extra = 0) {
  void* memory = HeapAllocate(sizeof(T) + extra);
  if (memory == nullptr) {
    *error = ErrNoMemory;
    return nullptr;
  }
  T* step = new (memory) T{};
  step->next = nullptr;
  step->type = type;
  *link = step;
  return step;
}

// A copy of step with another type, appended as AppendStep does.
template <class T>
T* AppendCopy(const T& step, int32_t type, Step** link, int32_t* error) {
  T* copy = AppendStep<T>(link, type, error);
  if (copy == nullptr) return nullptr;
  *copy = step;
  copy->next = nullptr;
  copy->type = type;
  return copy;
}
