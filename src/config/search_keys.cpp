#include "config/search_keys.h"

#include <algorithm>
#include <cstring>

#include "common/char_class.h"
#include "config/config_file.h"
#include "platform/heap.h"
#include "platform/profile.h"
#include "platform/text_compare.h"

namespace {

constexpr char SearchKeyPrefix[] = "SystemPath";
constexpr int SearchKeyPrefixLength = sizeof SearchKeyPrefix - 1;

bool IsSearchKey(const char* name) {
  for (int i = 0; i < SearchKeyPrefixLength; ++i) {
    if (ToUpper(name[i]) != ToUpper(SearchKeyPrefix[i])) return false;
  }
  return true;
}

}  // namespace

int CollectSearchKeys(const char* configPath, SearchKeys* keys) {
  *keys = SearchKeys{};
  keys->names = static_cast<char*>(HeapAllocate(SettingsKeyListSize));
  if (keys->names == nullptr) return 0;
  bool noMemory = false;
  GetProfileText(SettingsSection, nullptr, "", keys->names, SettingsKeyListSize, configPath,
                 &noMemory);
  if (noMemory) {
    ReleaseSearchKeys(keys);
    return 0;
  }
  for (const char* name = keys->names; *name != '\0'; name += std::strlen(name) + 1) {
    if (!IsSearchKey(name)) continue;
    const char** row = AddRow(&keys->keys);
    if (row == nullptr) {
      ReleaseSearchKeys(keys);
      return 0;
    }
    *row = name;
  }
  std::sort(keys->keys.rows, keys->keys.rows + keys->keys.count,
            [](const char* a, const char* b) { return CompareTextNoCase(a, b) < 0; });
  return 1;
}

void ReleaseSearchKeys(SearchKeys* keys) {
  HeapRelease(keys->names);
  keys->names = nullptr;
  ReleaseTable(&keys->keys);
}
