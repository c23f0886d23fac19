// VurOvareGetSystemPathKeyList: the configuration's path and its search keys
// as a list.
#include "api/error_out.h"
#include "config/system_path_list.h"
#include "ruvize32.h"

extern "C" RUVIZE32_API short RUVIZE32_CALL VurOvareGetSystemPathKeyList(char** list,
                                                                         short* errorCode) {
  return HandOutList(list, errorCode, SystemPathKeyList);
}
