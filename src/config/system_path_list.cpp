// The configuration path and the search keys, as a list for the caller.
#include "ruvize_error_codes.h"
#include "common/error_out.h"
#include "config/config_file.h"
#include "config/lists.h"
#include "config/search_keys.h"
#include "platform/global_memory.h"
#include "ruvize32.h"

extern "C" RUVIZE32_API short RUVIZE32_CALL VurOvareGetSystemPathKeyList(char** list,
                                                                         short* errorCode) {
  short* code = ClearErrorCode(errorCode);
  if (list == nullptr) return Fail(code, ErrNullPointer);
  if (*list != nullptr) return Fail(code, ErrListNotNull);
  char configPath[ConfigPathSize];
  BuildConfigPath(ConfigPathSize, configPath);
  SearchKeys keys;
  if (!CollectSearchKeys(configPath, &keys)) return Fail(code, ErrNoMemory);

  std::size_t size = ListTextSize(configPath) + 1;
  for (int i = 0; i < keys.keys.count; ++i) size += ListTextSize(keys.keys.rows[i]);
  char* block = AllocateListBlock(size);
  if (block == nullptr) {
    ReleaseSearchKeys(&keys);
    return Fail(code, ErrNoMemory);
  }
  char* at = PutListText(block, configPath);
  for (int i = 0; i < keys.keys.count; ++i) at = PutListText(at, keys.keys.rows[i]);
  ReleaseSearchKeys(&keys);
  *list = block;
  return 1;
}
