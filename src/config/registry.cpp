// Registering, looking up and listing the systems of description files.
#include "config/registry.h"

#include <cstring>

#include "ruvize_error_codes.h"
#include "common/text_copy.h"
#include "config/config_file.h"
#include "config/system_names.h"
#include "platform/global_memory.h"
#include "platform/heap.h"
#include "platform/profile.h"
#include "platform/text_compare.h"

namespace {

struct PairNames {
  char normalSource[SystemNameSize];
  char compactSource[SystemNameSize];
  char normalTarget[SystemNameSize];
  char compactTarget[SystemNameSize];
  char key[TransKeySize];
};

// 0 when a name is too long for the registry's keys.
int MakePairNames(const char* source, const char* target, PairNames* names) {
  return NormalName(source, SystemNameSize, names->normalSource) &&
         CompactName(source, SystemNameSize, names->compactSource) &&
         NormalName(target, SystemNameSize, names->normalTarget) &&
         CompactName(target, SystemNameSize, names->compactTarget) &&
         TransKey(source, target, names->key);
}

// Deletes the readable names that no registered pair uses any more. Without
// memory for the key list, or to read it, nothing is forgotten.
void ForgetUnusedNames(const PairNames& names, const char* configPath) {
  auto* keys = static_cast<char*>(HeapAllocate(RegistryKeyListSize));
  if (keys == nullptr) return;
  bool noMemory = false;
  GetProfileText(DescriptionsSection, nullptr, "", keys, RegistryKeyListSize, configPath,
                 &noMemory);
  if (noMemory) {
    HeapRelease(keys);
    return;
  }
  bool sourceUsed = false;
  bool targetUsed = false;
  for (const char* key = keys; *key != '\0'; key += std::strlen(key) + 1) {
    char part[SystemNameSize];
    CopyCut(part, sizeof part, key);
    char* arrow = std::strstr(part, TransKeyArrow);
    if (arrow == nullptr) continue;
    *arrow = '\0';
    sourceUsed = sourceUsed || CompareTextNoCase(part, names.compactSource) == 0;
    targetUsed = targetUsed ||
                 CompareTextNoCase(arrow + sizeof TransKeyArrow - 1, names.compactTarget) == 0;
  }
  HeapRelease(keys);
  if (!sourceUsed) WriteProfileText(SourceNamesSection, names.normalSource, nullptr, configPath);
  if (!targetUsed) WriteProfileText(TargetNamesSection, names.normalTarget, nullptr, configPath);
}

}  // namespace

int RegisterFile(const char* source, const char* target, const char* file, int32_t* error) {
  PairNames names;
  if (!MakePairNames(source, target, &names)) {
    *error = ErrConfigNotWritable;
    return 0;
  }
  char configPath[ConfigPathSize];
  BuildConfigPath(ConfigPathSize, configPath);
  // Whether the names could be recorded does not decide the outcome.
  WriteProfileText(SourceNamesSection, names.normalSource, names.compactSource, configPath);
  WriteProfileText(TargetNamesSection, names.normalTarget, names.compactTarget, configPath);
  if (!WriteProfileText(DescriptionsSection, names.key, file, configPath)) {
    *error = ErrConfigNotWritable;
    return 0;
  }
  if (file == nullptr) ForgetUnusedNames(names, configPath);
  return 1;
}

int RegisteredFile(const char* source, const char* target, int size, char* file,
                   int32_t* error) {
  char key[TransKeySize];
  // Names too long for a key were never registered.
  if (!TransKey(source, target, key)) {
    file[0] = '\0';
    return 1;
  }
  char configPath[ConfigPathSize];
  BuildConfigPath(ConfigPathSize, configPath);
  bool noMemory = false;
  GetProfileText(DescriptionsSection, key, "", file, static_cast<uint32_t>(size), configPath,
                 &noMemory);
  // Not the empty text: that would say the pair is not registered.
  if (noMemory) {
    *error = ErrNoMemory;
    return 0;
  }
  return 1;
}

int UsedSystemList(RegistrySide side, char** list, int32_t* error) {
  char* block = AllocateListBlock(RegistryKeyListSize);
  if (block == nullptr) {
    *error = ErrNoMemory;
    return 0;
  }
  char configPath[ConfigPathSize];
  BuildConfigPath(ConfigPathSize, configPath);
  bool noMemory = false;
  GetProfileText(side == RegistrySide::Source ? SourceNamesSection : TargetNamesSection, nullptr,
                 "", block, RegistryKeyListSize, configPath, &noMemory);
  if (noMemory) {
    FreeListBlock(block);
    *error = ErrNoMemory;
    return 0;
  }
  *list = block;
  return 1;
}
