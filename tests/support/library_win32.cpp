#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "support/library_loader.h"

void* LoadLibraryFile(const std::string& path) {
  HMODULE module = LoadLibraryA(path.c_str());
  if (module == nullptr) {
    std::fprintf(stderr, "cannot load %s: error %lu\n", path.c_str(), GetLastError());
    std::abort();
  }
  return module;
}

void UnloadLibraryFile(void* handle) { FreeLibrary(static_cast<HMODULE>(handle)); }

void* LibrarySymbol(void* handle, const char* name) {
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle), name));
}
