#include "config/search_keys.h"

#include <algorithm>
#include <cstring>

#include "compiler/char_class.h"
#include "config/config_file.h"
#include "platform/heap.h"
#include "platform/profile.h"
#include "platform/text_compare.h"

namespace {

constexpr char SearchKeyPrefix[] = "SystemPath";
constexpr int SearchKeyPrefixLength = sizeof SearchKeyPrefix - 1;
constexpr int SearchKeyRoomStep = 20;

bool IsSearchKey(const char* name) {
  for (int i = 0; i < SearchKeyPrefixLength; ++i) {
    if (ToUpper(name[i]) != ToUpper(SearchKeyPrefix[i])) return false;
  }
  return true;
}

bool AddKey(SearchKeys* keys, const char* name) {
  if (keys->count + 1 >= keys->room) {
    int room = keys->room + SearchKeyRoomStep;
    auto* grown = static_cast<const char**>(
        HeapReallocate(keys->keys, static_cast<std::size_t>(room) * sizeof(const char*)));
    if (grown == nullptr) return false;
    keys->keys = grown;
    keys->room = room;
  }
  keys->keys[keys->count++] = name;
  return true;
}

}  // namespace

int CollectSearchKeys(const char* configPath, SearchKeys* keys) {
  *keys = SearchKeys{};
  keys->names = static_cast<char*>(HeapAllocate(SettingsKeyListSize));
  keys->keys = static_cast<const char**>(HeapAllocate(SearchKeyRoomStep * sizeof(const char*)));
  keys->room = SearchKeyRoomStep;
  if (keys->names == nullptr || keys->keys == nullptr) {
    ReleaseSearchKeys(keys);
    return 0;
  }
  GetProfileText(SettingsSection, nullptr, "", keys->names, SettingsKeyListSize, configPath);
  for (const char* name = keys->names; *name != '\0'; name += std::strlen(name) + 1) {
    if (IsSearchKey(name) && !AddKey(keys, name)) {
      ReleaseSearchKeys(keys);
      return 0;
    }
  }
  std::sort(keys->keys, keys->keys + keys->count,
            [](const char* a, const char* b) { return CompareTextNoCase(a, b) < 0; });
  return 1;
}

void ReleaseSearchKeys(SearchKeys* keys) {
  HeapRelease(keys->names);
  HeapRelease(keys->keys);
  *keys = SearchKeys{};
}
