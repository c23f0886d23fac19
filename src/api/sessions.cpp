// The session table and the session exports, over the C++ API: a slot holds
// a compiled transformation, or the error of its failed compile. Claiming a
// slot is a compare-and-swap on its state, so two threads opening sessions at
// once never share a slot; everything else is unsynchronised, as callers
// expect.
#include "api/sessions.h"

#include <atomic>
#include <cstring>
#include <memory>

#include "api/transformation_ops.h"
#include "ruvize_error_codes.h"
#include "api/error_out.h"
#include "common/text_copy.h"
#include "ruvize.hpp"
#include "ruvize32.h"

namespace {

enum SessionState : int16_t { Free = 0, Loaded = 1, Reserved = 2 };

struct TransSession {
  std::atomic<int16_t> state{Free};
  std::unique_ptr<const ruvize::Transformation> transformation;
  int32_t errorCode = 0;
  char errorContext[ErrorContextMax + 1] = {};
};

TransSession sessionTable[SessionCount];

bool IsSessionNumber(short session) { return session >= 0 && session < SessionCount; }

// The first Free slot, now Reserved; -1 when every slot is taken.
short ClaimSlot() {
  for (short i = 0; i < SessionCount; ++i) {
    int16_t expected = Free;
    if (sessionTable[i].state.compare_exchange_strong(expected, Reserved,
                                                      std::memory_order_acq_rel)) {
      return i;
    }
  }
  return -1;
}

}  // namespace

const char* SessionErrorContext(int session, int32_t code) {
  if (session < 0 || session >= SessionCount) return nullptr;
  const TransSession& slot = sessionTable[session];
  if (slot.state.load(std::memory_order_acquire) == Free || slot.errorCode != code) return nullptr;
  return slot.errorContext;
}

extern "C" RUVIZE32_API short RUVIZE32_CALL VurOvareInitSession(const char* descriptionFile,
                                                                short* session,
                                                                short* errorCode) {
  short* code = ClearErrorCode(errorCode);
  if (session == nullptr) return Fail(code, ErrNullPointer);
  *session = -1;
  if (descriptionFile == nullptr) return Fail(code, ErrNullText);
  short index = ClaimSlot();
  if (index < 0) return Fail(code, ErrNoFreeSession);
  *session = index;
  TransSession& slot = sessionTable[index];

  ruvize::CompiledOwned compiled = ruvize::CompileFileOwned(descriptionFile);
  slot.errorCode = compiled.error.code;
  CopyCut(slot.errorContext, sizeof slot.errorContext, compiled.error.statement.c_str());
  if (!compiled) return Fail(code, compiled.error.code);
  slot.transformation = std::move(compiled.transformation);
  slot.state.store(Loaded, std::memory_order_release);
  return 1;
}

extern "C" RUVIZE32_API short RUVIZE32_CALL VurOvareCompute(short session, short count,
                                                            double* points, short* errorCode) {
  short* code = ClearErrorCode(errorCode);
  if (points == nullptr) return Fail(code, ErrNullPointer);
  if (!IsSessionNumber(session)) return Fail(code, ErrBadSession);
  TransSession& slot = sessionTable[session];
  if (slot.state.load(std::memory_order_acquire) != Loaded) {
    return Fail(code, ErrSessionNotActive);
  }
  if (count > 0) slot.transformation->Transform(points, static_cast<std::size_t>(count));
  return 1;
}

extern "C" RUVIZE32_API short RUVIZE32_CALL VurOvareEndSession(short session, short* errorCode) {
  short* code = ClearErrorCode(errorCode);
  if (!IsSessionNumber(session)) return Fail(code, ErrBadSession);
  TransSession& slot = sessionTable[session];
  if (slot.state.load(std::memory_order_acquire) == Free) {
    return Fail(code, ErrSessionNotActive);
  }
  slot.transformation.reset();
  slot.errorCode = 0;
  slot.errorContext[0] = '\0';
  slot.state.store(Free, std::memory_order_release);
  return 1;
}
