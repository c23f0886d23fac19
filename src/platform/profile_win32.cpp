// The configuration file through the platform's own private-profile functions.
// What they would not read back as written is refused or quoted here, as in
// the Linux layer.
#include "platform/profile.h"

#include <windows.h>

#include <cstring>

#include "platform/heap.h"
#include "platform/profile_rules.h"

namespace {

bool NoFile(const char* file) { return file == nullptr || file[0] == '\0'; }

// A cut key list ends in part of a name; that name is left off.
uint32_t DropCutName(char* buffer, uint32_t length) {
  uint32_t start = length;
  while (start > 0 && buffer[start - 1] != '\0') --start;
  buffer[start] = '\0';
  return start;
}

uint32_t CopyDefault(const char* defaultText, char* buffer, uint32_t size) {
  const char* fallback = defaultText == nullptr ? "" : defaultText;
  std::size_t length = strnlen(fallback, size - 1);
  std::memcpy(buffer, fallback, length);
  buffer[length] = '\0';
  return static_cast<uint32_t>(length);
}

}  // namespace

uint32_t GetProfileText(const char* section, const char* key, const char* defaultText,
                        char* buffer, uint32_t size, const char* file) {
  if (buffer == nullptr || size == 0) return 0;
  if (NoFile(file) || section == nullptr) {
    if (key != nullptr) return CopyDefault(defaultText, buffer, size);
    buffer[0] = '\0';
    if (size > 1) buffer[1] = '\0';
    return 0;
  }
  if (key != nullptr) {
    return GetPrivateProfileStringA(section, key, defaultText == nullptr ? "" : defaultText,
                                    buffer, size, file);
  }
  if (size < 2) {
    buffer[0] = '\0';
    return 0;
  }
  uint32_t length = GetPrivateProfileStringA(section, nullptr, "", buffer, size, file);
  // The list was cut when it fills the buffer up to its two final NULs.
  if (length + 2 >= size) length = DropCutName(buffer, length);
  return length;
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
