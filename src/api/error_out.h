// How the exported functions report: the caller's 16-bit code is cleared
// first and receives the reason of a failure. A null code pointer loses the
// code, not the process.
#pragma once
#include <cstdint>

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
