#include "config/ellipsoid_entries.h"

#include <cstring>

#include "ruvize_error_codes.h"
#include "config/ellipsoid_catalogue.h"
#include "config/lists.h"
#include "config/system_names.h"
#include "platform/global_memory.h"

namespace {

constexpr std::size_t EllipsoidListStep = 175;
constexpr short SetEntry = 1;
constexpr short DeleteEntry = 216;  // not 2, so that a slip of the caller deletes nothing

// An empty text ends a list: entries from before the first group line are
// listed under the blank group that a rewrite gives them.
const char* ListedGroup(const EllipsoidEntry& e) { return e.group[0] != '\0' ? e.group : " "; }

std::size_t EntryListSize(const EllipsoidEntry& e) {
  return ListTextSize(ListedGroup(e)) + ListTextSize(e.name) + ListTextSize(e.axis) +
         ListTextSize(e.inverseFlattening);
}

// Four texts per entry, in the order of the catalogue; null when memory is
// exhausted. The zeroed block always keeps a NUL after the last text.
char* ListCatalogue(const EllipsoidCatalogue& catalogue) {
  std::size_t size = EllipsoidListStep;
  char* block = AllocateListBlock(size);
  std::size_t used = 0;
  for (int32_t i = 0; block != nullptr && i < catalogue.count; ++i) {
    const EllipsoidEntry& e = catalogue.entries[i];
    const std::size_t needed = EntryListSize(e);
    while (block != nullptr && used + needed >= size) {
      size += EllipsoidListStep;
      char* grown = GrowListBlock(block, size);
      if (grown == nullptr) FreeListBlock(block);
      block = grown;
    }
    if (block == nullptr) break;
    char* at = block + used;
    at = PutListText(at, ListedGroup(e));
    at = PutListText(at, e.name);
    at = PutListText(at, e.axis);
    PutListText(at, e.inverseFlattening);
    used += needed;
  }
  return block;
}

// The entry as the file keeps it: white space tidied, the name without
// blanks. False when a text does not fit: cut, a name could replace another
// entry and a number would change its value.
bool MakeEntry(const char* group, const char* name, const char* axis,
               const char* inverseFlattening, EllipsoidEntry* entry) {
  char normalName[EllipsoidNameSize];
  return NormalName(group, EllipsoidGroupSize, entry->group) &&
         NormalName(name, EllipsoidNameSize, normalName) &&
         CompactName(normalName, EllipsoidNameSize, entry->name) &&
         NormalName(axis, EllipsoidNumberSize, entry->axis) &&
         NormalName(inverseFlattening, EllipsoidNumberSize, entry->inverseFlattening);
}

// A field that is empty, holds a blank or holds a comment mark would be read
// back as another entry, or not at all.
bool ReadsBackWhole(const char* field) {
  return field[0] != '\0' && std::strchr(field, ' ') == nullptr &&
         std::strstr(field, "/*") == nullptr;
}

bool CanBeWritten(const EllipsoidEntry& entry) {
  return ReadsBackWhole(entry.name) && ReadsBackWhole(entry.axis) &&
         ReadsBackWhole(entry.inverseFlattening);
}

// Adds or replaces (type 1) or deletes (216) the entry of that name in memory.
int ChangeCatalogue(EllipsoidCatalogue* catalogue, short type, const char* group,
                    const char* name, const char* axis, const char* inverseFlattening,
                    int32_t* error) {
  if (type != SetEntry && type != DeleteEntry) {
    *error = ErrBadType;
    return 0;
  }
  EllipsoidEntry entry{};
  if (!MakeEntry(group, name, axis, inverseFlattening, &entry) ||
      (type == SetEntry && !CanBeWritten(entry))) {
    *error = ErrNullText;
    return 0;
  }
  const int32_t found = FindEllipsoidEntry(*catalogue, entry.name);
  if (type == DeleteEntry) {
    if (found >= 0) RemoveEllipsoidEntry(catalogue, found);
  } else if (found >= 0) {
    catalogue->entries[found] = entry;
  } else if (!AppendEllipsoidEntry(catalogue, entry)) {
    *error = ErrNoMemory;
    return 0;
  }
  return 1;
}

}  // namespace

int ListEllipsoidEntries(char** list, int32_t* error) {
  EllipsoidCatalogue catalogue;
  if (!ReadEllipsoidCatalogue(&catalogue, error)) {
    if (*error != ErrEllipsoidFileUnreadable) return 0;
    *error = ErrNone;
  }
  char* block = ListCatalogue(catalogue);
  ReleaseEllipsoidCatalogue(&catalogue);
  if (block == nullptr) {
    *error = ErrNoMemory;
    return 0;
  }
  *list = block;
  return 1;
}

int ChangeEllipsoidEntry(short type, const char* group, const char* name, const char* axis,
                         const char* inverseFlattening, int32_t* error) {
  // A catalogue that cannot be read whole is never replaced.
  EllipsoidCatalogue catalogue;
  FileHold hold;
  if (!HoldEllipsoidCatalogue(&catalogue, &hold, error)) return 0;
  int result = ChangeCatalogue(&catalogue, type, group, name, axis, inverseFlattening, error);
  if (result) {
    SortEllipsoidCatalogue(&catalogue);
    result = WriteEllipsoidCatalogue(catalogue, &hold, error);
  }
  ReleaseFileHold(&hold);
  ReleaseEllipsoidCatalogue(&catalogue);
  return result;
}
