// The configuration file through the platform's own private-profile functions.
// What they would not read back as written is refused or quoted here, as in
// the Linux layer.
#include "platform/profile.h"

#include <windows.h>

#include <cstring>

#include "common/text_copy.h"
#include "platform/heap.h"
#include "platform/profile_rules.h"

namespace {

// Longer key lists are cut.
constexpr uint32_t ListLimit = 0x10000000;

bool NoFile(const char* file) { return file == nullptr || file[0] == '\0'; }

// The key list is read into a buffer one byte larger than the caller's, so
// that a name whose terminator lies in the part that the platform filled is
// known to be whole. Names that do not fit whole are left off, and so are
// empty ones (a line "=value"), which would end the list for the caller.
uint32_t ListKeys(const char* section, char* buffer, uint32_t size, const char* file,
                  bool* outOfMemory) {
  buffer[0] = '\0';
  size = size < ListLimit ? size : ListLimit;
  auto* all = static_cast<char*>(HeapAllocate(size + 1));
  if (all == nullptr) {
    if (outOfMemory != nullptr) *outOfMemory = true;
    return 0;
  }
  uint32_t length = GetPrivateProfileStringA(section, nullptr, "", all, size + 1, file);
  uint32_t used = 0;
  for (uint32_t at = 0; at < length;) {
    // A cut name's terminator is the platform's own, just past the length.
    uint32_t name = static_cast<uint32_t>(strnlen(all + at, length - at));
    if (at + name >= length) break;
    if (name > 0) {
      if (used + name + 2 > size) break;
      std::memcpy(buffer + used, all + at, name);
      used += name;
      buffer[used++] = '\0';
    }
    at += name + 1;
  }
  buffer[used] = '\0';
  HeapRelease(all);
  return used;
}

uint32_t CopyDefault(const char* defaultText, char* buffer, uint32_t size) {
  const char* fallback = defaultText == nullptr ? "" : defaultText;
  return static_cast<uint32_t>(CopyCut(buffer, size, fallback));
}

}  // namespace

uint32_t GetProfileText(const char* section, const char* key, const char* defaultText,
                        char* buffer, uint32_t size, const char* file, bool* outOfMemory) {
  if (outOfMemory != nullptr) *outOfMemory = false;
  if (buffer == nullptr || size == 0) return 0;
  if (NoFile(file) || section == nullptr) {
    if (key != nullptr) return CopyDefault(defaultText, buffer, size);
    buffer[0] = '\0';
    return 0;
  }
  if (key != nullptr) {
    return GetPrivateProfileStringA(section, key, defaultText == nullptr ? "" : defaultText,
                                    buffer, size, file);
  }
  return ListKeys(section, buffer, size, file, outOfMemory);
}

int WriteProfileText(const char* section, const char* key, const char* value, const char* file) {
  if (NoFile(file) || section == nullptr || key == nullptr ||
      !ProfileWritable(section, key, value)) {
    return 0;
  }
  if (value == nullptr || !ProfileValueNeedsQuotes(value)) {
    return WritePrivateProfileStringA(section, key, value, file) ? 1 : 0;
  }
  std::size_t length = std::strlen(value);
  auto* quoted = static_cast<char*>(HeapAllocate(length + 3));
  if (quoted == nullptr) return 0;
  quoted[0] = '"';
  std::memcpy(quoted + 1, value, length);
  quoted[length + 1] = '"';
  quoted[length + 2] = '\0';
  int written = WritePrivateProfileStringA(section, key, quoted, file) ? 1 : 0;
  HeapRelease(quoted);
  return written;
}
