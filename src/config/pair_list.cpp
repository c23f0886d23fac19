// The registered pairs with readable names, sorted, as a list for the caller.
// Texts are shown whole up to 199 characters, which holds every name and key
// the registry writes; a longer text (a long file name, a key edited by hand)
// is cut and ends in "..." so that it cannot pass for a whole one.
#include <algorithm>
#include <cstring>

#include "ruvize_error_codes.h"
#include "config/config_file.h"
#include "config/lists.h"
#include "config/registry.h"
#include "config/system_names.h"
#include "platform/global_memory.h"
#include "platform/growing_table.h"
#include "platform/heap.h"
#include "platform/profile.h"
#include "platform/text_compare.h"

namespace {

constexpr std::size_t ShownTextSize = 200;
constexpr char CutMark[] = "...";

struct SystemName {
  char readable[ShownTextSize];
  char compact[ShownTextSize];
};

struct PairRecord {
  char source[ShownTextSize];
  char target[ShownTextSize];
  char file[ShownTextSize];
};

void CopyShown(char* shown, const char* text, std::size_t length) {
  if (length >= ShownTextSize) {
    std::size_t kept = ShownTextSize - sizeof CutMark;
    std::memcpy(shown, text, kept);
    std::memcpy(shown + kept, CutMark, sizeof CutMark);
    return;
  }
  std::memcpy(shown, text, length);
  shown[length] = '\0';
}

// A read that runs out of memory would give the empty text, as if the key
// were missing; false then.
bool ReadShown(const char* section, const char* key, const char* configPath, char* shown) {
  char value[ShownTextSize + 1];
  bool noMemory = false;
  uint32_t length = GetProfileText(section, key, "", value, sizeof value, configPath, &noMemory);
  CopyShown(shown, value, length);
  return !noMemory;
}

bool ReadKeys(const char* section, const char* configPath, char* keys) {
  bool noMemory = false;
  GetProfileText(section, nullptr, "", keys, RegistryKeyListSize, configPath, &noMemory);
  return !noMemory;
}

// The readable names of both name sections, "CoordSystemFrom" first.
bool ReadSystemNames(char* keys, const char* configPath, GrowingTable<SystemName>* names) {
  for (const char* section : {SourceNamesSection, TargetNamesSection}) {
    if (!ReadKeys(section, configPath, keys)) return false;
    for (const char* key = keys; *key != '\0'; key += std::strlen(key) + 1) {
      SystemName* name = AddRow(names);
      if (name == nullptr) return false;
      CopyShown(name->readable, key, std::strlen(key));
      if (!ReadShown(section, key, configPath, name->compact)) return false;
    }
  }
  return true;
}

void Translate(const GrowingTable<SystemName>& names, char* shown) {
  for (int i = 0; i < names.count; ++i) {
    if (CompareTextNoCase(names.rows[i].compact, shown) == 0) {
      std::strcpy(shown, names.rows[i].readable);
      return;
    }
  }
}

// An empty text would end the list for every reader, so an entry with an
// empty part (a key without "->", a pair registered with an empty file,
// which reads as not registered) is left out.
bool ReadPairs(const char* keys, const char* configPath, const GrowingTable<SystemName>& names,
               GrowingTable<PairRecord>* pairs) {
  for (const char* key = keys; *key != '\0'; key += std::strlen(key) + 1) {
    const char* arrow = std::strstr(key, TransKeyArrow);
    if (arrow == nullptr || arrow == key || arrow[sizeof TransKeyArrow - 1] == '\0') continue;
    char file[ShownTextSize];
    if (!ReadShown(DescriptionsSection, key, configPath, file)) return false;
    if (file[0] == '\0') continue;
    PairRecord* pair = AddRow(pairs);
    if (pair == nullptr) return false;
    const char* target = arrow + sizeof TransKeyArrow - 1;
    CopyShown(pair->source, key, static_cast<std::size_t>(arrow - key));
    CopyShown(pair->target, target, std::strlen(target));
    std::memcpy(pair->file, file, sizeof file);
    Translate(names, pair->source);
    Translate(names, pair->target);
  }
  return true;
}

bool PairBefore(const PairRecord& a, const PairRecord& b) {
  int bySource = CompareTextNoCase(a.source, b.source);
  return bySource != 0 ? bySource < 0 : CompareTextNoCase(a.target, b.target) < 0;
}

char* MakeList(const GrowingTable<PairRecord>& pairs) {
  std::size_t size = 1;
  for (int i = 0; i < pairs.count; ++i) {
    const PairRecord& p = pairs.rows[i];
    size += ListTextSize(p.source) + ListTextSize(p.target) + ListTextSize(p.file);
  }
  char* block = AllocateListBlock(size);
  if (block == nullptr) return nullptr;
  char* at = block;
  for (int i = 0; i < pairs.count; ++i) {
    const PairRecord& p = pairs.rows[i];
    at = PutListText(PutListText(PutListText(at, p.source), p.target), p.file);
  }
  return block;
}

}  // namespace

int RegisteredPairList(char** list, int32_t* error) {
  auto* keys = static_cast<char*>(HeapAllocate(RegistryKeyListSize));
  if (keys == nullptr) {
    *error = ErrNoMemory;
    return 0;
  }
  char configPath[ConfigPathSize];
  BuildConfigPath(ConfigPathSize, configPath);

  GrowingTable<SystemName> names;
  GrowingTable<PairRecord> pairs;
  bool complete = ReadSystemNames(keys, configPath, &names);
  if (complete) {
    complete = ReadKeys(DescriptionsSection, configPath, keys) &&
               ReadPairs(keys, configPath, names, &pairs);
  }
  HeapRelease(keys);
  ReleaseTable(&names);
  char* block = nullptr;
  if (complete && pairs.count > 0) {
    std::sort(pairs.rows, pairs.rows + pairs.count, PairBefore);
    block = MakeList(pairs);
    complete = block != nullptr;
  }
  ReleaseTable(&pairs);
  if (!complete) {
    *error = ErrNoMemory;
    return 0;
  }
  *list = block;
  return 1;
}
