#include "config/system_path_list.h"

#include "ruvize_error_codes.h"
#include "config/config_file.h"
#include "config/lists.h"
#include "config/search_keys.h"
#include "platform/global_memory.h"

int SystemPathKeyList(char** list, int32_t* error) {
  char configPath[ConfigPathSize];
  BuildConfigPath(ConfigPathSize, configPath);
  SearchKeys keys;
  if (!CollectSearchKeys(configPath, &keys)) {
    *error = ErrNoMemory;
    return 0;
  }
  std::size_t size = ListTextSize(configPath) + 1;
  for (int i = 0; i < keys.keys.count; ++i) size += ListTextSize(keys.keys.rows[i]);
  char* block = AllocateListBlock(size);
  if (block != nullptr) {
    char* at = PutListText(block, configPath);
    for (int i = 0; i < keys.keys.count; ++i) at = PutListText(at, keys.keys.rows[i]);
  }
  ReleaseSearchKeys(&keys);
  if (block == nullptr) {
    *error = ErrNoMemory;
    return 0;
  }
  *list = block;
  return 1;
}
