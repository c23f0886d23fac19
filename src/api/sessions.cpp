// The session table and the exported session functions. Claiming a slot is a
// compare-and-swap on its state, so two threads opening sessions at once never
// share a slot; everything else is unsynchronised, as callers expect.
#include "api/sessions.h"

#include <atomic>
#include <cstring>

#include "api/error_codes.h"
#include "api/error_out.h"
#include "config/config_file.h"
#include "platform/paths.h"
#include "platform/profile.h"
#include "ruvize32.h"

namespace {

enum SessionState : int16_t { Free = 0, Loaded = 1, Reserved = 2 };

struct TransSession {
  std::atomic<int16_t> state{Free};
  Transformation* transformation = nullptr;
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

// Without a configuration path the profile read gives the default name; false
// when memory ran out, where the default would stand in for the real name.
bool ReadEllipsoidFileName(char* name) {
  char configPath[ShortConfigPathSize];
  BuildConfigPath(ShortConfigPathSize, configPath);
  bool noMemory = false;
  GetProfileText(SettingsSection, EllipsoidFileKey, DefaultEllipsoidFile, name, FoundFileSize,
                 configPath, &noMemory);
  return !noMemory;
}

}  // namespace

Transformation* SessionTransformation(int session) {
  if (session < 0 || session >= SessionCount) return nullptr;
  const TransSession& slot = sessionTable[session];
  if (slot.state.load(std::memory_order_acquire) == Free) return nullptr;
  return slot.transformation;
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

  // A name with a directory is used as given; the compile reports it missing.
  char descriptionPath[FoundFileSize];
  const char* description = descriptionFile;
  if (std::strchr(descriptionFile, PathSeparator) == nullptr) {
    if (!FindSystemFile(descriptionFile, FoundFileSize, descriptionPath)) {
      return Fail(code, ErrDescriptionNotFound);
    }
    description = descriptionPath;
  }

  char ellipsoidName[FoundFileSize];
  char ellipsoidPath[FoundFileSize];
  if (!ReadEllipsoidFileName(ellipsoidName)) return Fail(code, ErrNoMemory);
  if (!FindSystemFile(ellipsoidName, FoundFileSize, ellipsoidPath)) {
    return Fail(code, ErrEllipsoidFileNotFound);
  }

  slot.transformation = CreateTransformation();
  if (slot.transformation == nullptr) return Fail(code, ErrNoMemory);
  Transformation* t = slot.transformation;
  t->ops->Load(t, description, ellipsoidPath);
  int32_t compileCode = t->ops->ErrorCode(t);
  if (compileCode != ErrNone) return Fail(code, compileCode);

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
  Transformation* t = slot.transformation;
  t->ops->Compute(t, count, points, points);
  return 1;
}

extern "C" RUVIZE32_API short RUVIZE32_CALL VurOvareEndSession(short session, short* errorCode) {
  short* code = ClearErrorCode(errorCode);
  if (!IsSessionNumber(session)) return Fail(code, ErrBadSession);
  TransSession& slot = sessionTable[session];
  if (slot.state.load(std::memory_order_acquire) == Free) {
    return Fail(code, ErrSessionNotActive);
  }
  TransformationOpsTable.Destroy(&slot.transformation);  // a slot may hold none
  slot.state.store(Free, std::memory_order_release);
  return 1;
}
