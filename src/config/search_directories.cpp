#include "config/search_directories.h"

#include "config/search_keys.h"

int VisitSearchDirectories(const char* configPath, bool (*visit)(const char*, void*),
                           void* context) {
  SearchKeys keys;
  if (!CollectSearchKeys(configPath, &keys)) return 0;
  for (int i = 0; i < keys.keys.count; ++i) {
    char directory[SearchValueSize];
    GetSectionText(keys.settings, keys.keys.rows[i], "", directory, SearchValueSize);
    if (visit(directory, context)) break;
  }
  ReleaseSearchKeys(&keys);
  return 1;
}
