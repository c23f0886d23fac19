// Linux finds the library file from the address of its own code, so the
// loaded copy is found wherever it was copied; no handle is needed.
#include "common/text_copy.h"
#include "platform/module.h"

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <cstring>

namespace {

char overridePath[PATH_MAX];
// Cut, an override would name another directory, whose configuration is not ours.
bool overrideTooLong = false;

bool FindModuleFile(char* found) {
  if (overrideTooLong) return false;
  if (overridePath[0] != '\0') {
    std::memcpy(found, overridePath, sizeof overridePath);
    return true;
  }
  Dl_info info{};
  link_map* map = nullptr;
  if (dladdr1(reinterpret_cast<void*>(&GetModulePath), &info, reinterpret_cast<void**>(&map),
              RTLD_DL_LINKMAP) == 0) {
    return false;
  }
  if (map == nullptr || map->l_name == nullptr || map->l_name[0] == '\0') {
    // The main program's link map has no name.
    ssize_t length = readlink("/proc/self/exe", found, PATH_MAX - 1);
    if (length <= 0) return false;
    found[length] = '\0';
    return true;
  }
  return realpath(map->l_name, found) != nullptr;
}

}  // namespace

void RecordModuleHandle(void*) {}

void OverrideModulePath(const char* path) {
  if (path == nullptr) path = "";
  overrideTooLong = std::strlen(path) >= sizeof overridePath;
  CopyCut(overridePath, sizeof overridePath, overrideTooLong ? "" : path);
}

uint32_t GetModulePath(char* buffer, uint32_t size) {
  if (size == 0) return 0;
  char found[PATH_MAX];
  if (!FindModuleFile(found)) {
    buffer[0] = '\0';
    return 0;
  }
  std::size_t length = std::strlen(found);
  if (length >= size) {
    std::memcpy(buffer, found, size - 1);
    buffer[size - 1] = '\0';
    return size;
  }
  std::memcpy(buffer, found, length + 1);
  return static_cast<uint32_t>(length);
}
