#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

#include "support/library_loader.h"

void* LoadLibraryFile(const std::string& path) {
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    std::fprintf(stderr, "cannot load %s: %s\n", path.c_str(), dlerror());
    std::abort();
  }
  return handle;
}

void UnloadLibraryFile(void* handle) { dlclose(handle); }

void* LibrarySymbol(void* handle, const char* name) { return dlsym(handle, name); }
