#include "config/ellipsoid_catalogue.h"

#include <algorithm>
#include <cstring>

#include "ruvize_error_codes.h"
#include "config/config_file.h"
#include "platform/files.h"
#include "platform/heap.h"
#include "platform/profile.h"
#include "platform/text_compare.h"

namespace {

constexpr int EllipsoidRoomStep = 10;

bool GrowRoom(EllipsoidCatalogue* catalogue) {
  const int32_t room = catalogue->room + EllipsoidRoomStep;
  void* grown = HeapReallocate(catalogue->entries, sizeof(EllipsoidEntry) * room);
  if (grown == nullptr) return false;
  catalogue->entries = static_cast<EllipsoidEntry*>(grown);
  catalogue->room = room;
  return true;
}

}  // namespace

bool FindEllipsoidFile(char* path) {
  char config[ConfigPathSize];
  BuildConfigPath(ConfigPathSize, config);  // without it, the default name is searched for
  // Without memory to read the name, the default would stand in for it.
  bool noMemory = false;
  return FindEllipsoidFileFrom(config, FoundFileSize, path, &noMemory) != 0;
}

bool AppendEllipsoidEntry(EllipsoidCatalogue* catalogue, const EllipsoidEntry& entry) {
  if (catalogue->count == catalogue->room && !GrowRoom(catalogue)) return false;
  catalogue->entries[catalogue->count++] = entry;
  return true;
}

void RemoveEllipsoidEntry(EllipsoidCatalogue* catalogue, int32_t index) {
  EllipsoidEntry* entries = catalogue->entries;
  std::memmove(entries + index, entries + index + 1,
               sizeof(EllipsoidEntry) * (catalogue->count - index - 1));
  --catalogue->count;
}

int32_t FindEllipsoidEntry(const EllipsoidCatalogue& catalogue, const char* name) {
  for (int32_t i = 0; i < catalogue.count; ++i) {
    if (CompareText(catalogue.entries[i].name, name) == 0) return i;
  }
  return -1;
}

void SortEllipsoidCatalogue(EllipsoidCatalogue* catalogue) {
  // Names equal but for case keep a fixed order, so that a rewrite of the same
  // catalogue gives the same file.
  std::sort(catalogue->entries, catalogue->entries + catalogue->count,
            [](const EllipsoidEntry& x, const EllipsoidEntry& y) {
              if (int c = CompareTextNoCase(x.group, y.group)) return c < 0;
              if (int c = CompareTextNoCase(x.name, y.name)) return c < 0;
              return CompareText(x.name, y.name) < 0;
            });
}

void ReleaseEllipsoidCatalogue(EllipsoidCatalogue* catalogue) {
  HeapRelease(catalogue->entries);
  *catalogue = EllipsoidCatalogue{};
}

namespace {

// The entries of the open file, which is closed; file may be null (101).
int ReadCatalogueFrom(std::FILE* file, EllipsoidCatalogue* catalogue, int32_t* error) {
  if (file == nullptr) {
    *error = ErrEllipsoidFileUnreadable;
    return 0;
  }
  bool read = GrowRoom(catalogue) && ReadEllipsoidLines(file, catalogue);
  // A catalogue read only in part must never be written back.
  bool whole = std::ferror(file) == 0;
  std::fclose(file);
  if (!read || !whole) {
    ReleaseEllipsoidCatalogue(catalogue);
    *error = read ? ErrEllipsoidFileUnreadable : ErrNoMemory;
    return 0;
  }
  return 1;
}

}  // namespace

int ReadEllipsoidCatalogue(EllipsoidCatalogue* catalogue, int32_t* error) {
  *catalogue = EllipsoidCatalogue{};
  char path[FoundFileSize];
  if (!FindEllipsoidFile(path)) {
    *error = ErrEllipsoidFileNotFound;
    return 0;
  }
  return ReadCatalogueFrom(OpenRegularFile(path), catalogue, error);
}

int HoldEllipsoidCatalogue(EllipsoidCatalogue* catalogue, FileHold* hold, int32_t* error) {
  *catalogue = EllipsoidCatalogue{};
  char path[FoundFileSize];
  if (!FindEllipsoidFile(path)) {
    *error = ErrEllipsoidFileNotFound;
    return 0;
  }
  // A file that may not be written stays as it is, as it would if it were
  // rewritten in place.
  if (HoldFileForRewrite(path, false, hold) != HoldResult::Held) {
    *error = ErrEllipsoidFileUnreadable;
    return 0;
  }
  if (!ReadCatalogueFrom(ReadHeldFile(*hold), catalogue, error)) {
    ReleaseFileHold(hold);
    return 0;
  }
  return 1;
}

int WriteEllipsoidCatalogue(const EllipsoidCatalogue& catalogue, FileHold* hold,
                            int32_t* error) {
  const std::size_t length = LayOutEllipsoidLines(catalogue, nullptr, 0);
  auto* text = static_cast<char*>(HeapAllocate(length + 1));
  if (text == nullptr) {
    *error = ErrNoMemory;
    return 0;
  }
  LayOutEllipsoidLines(catalogue, text, length + 1);
  const int written = ReplaceHeldFile(hold, text, length);
  HeapRelease(text);
  if (!written) *error = ErrEllipsoidFileUnreadable;
  return written;
}
