// Windows finds the library file from the module handle that the loader hands
// to the entry point. Without one (the library linked into a program) the
// handle is null, which names the program's own file.
#include "platform/module.h"

#include <windows.h>

#include <atomic>
#include <cstring>

#include "common/text_copy.h"

namespace {

std::atomic<HMODULE> moduleHandle{nullptr};
char overridePath[MAX_PATH];
// Cut, an override would name another directory, whose configuration is not ours.
bool overrideTooLong = false;

}  // namespace

void OverrideModulePath(const char* path) {
  if (path == nullptr) path = "";
  overrideTooLong = std::strlen(path) >= sizeof overridePath;
  CopyCut(overridePath, sizeof overridePath, overrideTooLong ? "" : path);
}

void RecordModuleHandle(void* handle) { moduleHandle.store(static_cast<HMODULE>(handle)); }

void* RecordedModuleHandle() { return moduleHandle.load(); }

uint32_t GetModulePath(char* buffer, uint32_t size) {
  if (size == 0) return 0;
  if (overrideTooLong) {
    buffer[0] = '\0';
    return 0;
  }
  if (overridePath[0] != '\0') {
    const std::size_t length = std::strlen(overridePath);
    CopyCut(buffer, size, overridePath);
    return length >= size ? size : static_cast<uint32_t>(length);
  }
  DWORD length = GetModuleFileNameA(moduleHandle.load(), buffer, size);
  if (length == 0) {
    buffer[0] = '\0';
    return 0;
  }
  // A cut path fills the buffer, terminated or not depending on the version.
  if (length >= size) {
    buffer[size - 1] = '\0';
    return size;
  }
  return length;
}
