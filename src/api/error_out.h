// How the exported functions report: the caller's 16-bit code is cleared
// first and receives the reason of a failure. A null code pointer loses the
// code, not the process.
#pragma once
#include <cstdint>

#include "ruvize_error_codes.h"

inline short* ClearErrorCode(short* errorCode) {
  static thread_local short discarded;
  short* code = errorCode != nullptr ? errorCode : &discarded;
  *code = 0;
  return code;
}

inline short Fail(short* code, int32_t error) {
  *code = static_cast<short>(error);
  return 0;
}

// The exports that hand out a new list: a null list fails with 8, one not
// null on entry with 7 (it would lose the list it holds); then make fills
// *list or fails with its code.
inline short HandOutList(char** list, short* errorCode, int (*make)(char** list, int32_t* error)) {
  short* code = ClearErrorCode(errorCode);
  if (list == nullptr) return Fail(code, ErrNullPointer);
  if (*list != nullptr) return Fail(code, ErrListNotNull);
  int32_t error = ErrNone;
  return make(list, &error) ? 1 : Fail(code, error);
}
