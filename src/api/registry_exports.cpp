// The exports of the registry: registering a pair's description, looking it
// up, and listing the systems in use and the registered pairs.
#include "ruvize_error_codes.h"
#include "api/error_out.h"
#include "config/registry.h"
#include "ruvize32.h"

extern "C" RUVIZE32_API short RUVIZE32_CALL VurOvareSetFileName(const char* source,
                                                                const char* target,
                                                                const char* file,
                                                                short* errorCode) {
  short* code = ClearErrorCode(errorCode);
  if (source == nullptr || target == nullptr) return Fail(code, ErrNullText);
  int32_t error = ErrNone;
  return RegisterFile(source, target, file, &error) ? 1 : Fail(code, error);
}

extern "C" RUVIZE32_API short RUVIZE32_CALL VurOvareGetFileName(const char* source,
                                                                const char* target, short size,
                                                                char* file, short* errorCode) {
  short* code = ClearErrorCode(errorCode);
  if (source == nullptr || target == nullptr || file == nullptr) return Fail(code, ErrNullText);
  if (size < 1) return 1;
  int32_t error = ErrNone;
  return RegisteredFile(source, target, size, file, &error) ? 1 : Fail(code, error);
}

extern "C" RUVIZE32_API short RUVIZE32_CALL VurOvareGetUsedSystems(short type, char** list,
                                                                   short* errorCode) {
  short* code = ClearErrorCode(errorCode);
  if (list == nullptr) return Fail(code, ErrNullPointer);
  if (type != 1 && type != 2) return Fail(code, ErrBadType);
  if (*list != nullptr) return Fail(code, ErrListNotNull);
  int32_t error = ErrNone;
  const RegistrySide side = type == 1 ? RegistrySide::Source : RegistrySide::Target;
  return UsedSystemList(side, list, &error) ? 1 : Fail(code, error);
}

extern "C" RUVIZE32_API short RUVIZE32_CALL VurOvareGetRegisteredTransList(char** list,
                                                                           short* errorCode) {
  return HandOutList(list, errorCode, RegisteredPairList);
}
