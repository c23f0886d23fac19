// VurOvareGetSystemPathKeyList: the configuration's path and its search keys
// as a list.
#include "ruvize_error_codes.h"
#include "api/error_out.h"
#include "config/system_path_list.h"
#include "ruvize32.h"

extern "C" RUVIZE32_API short RUVIZE32_CALL VurOvareGetSystemPathKeyList(char** list,
                                                                         short* errorCode) {
  short* code = ClearErrorCode(errorCode);
  if (list == nullptr) return Fail(code, ErrNullPointer);
  if (*list != nullptr) return Fail(code, ErrListNotNull);
  int32_t error = ErrNone;
  return SystemPathKeyList(list, &error) ? 1 : Fail(code, error);
}
