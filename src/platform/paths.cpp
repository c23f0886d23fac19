#include "platform/paths.h"

#include <cstring>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#ifdef _WIN32

bool IsAbsolutePath(const char* name) {
  if (name[0] == '\0') return false;
  return name[1] == ':' || (name[0] == '\\' && name[1] == '\\');
}

void LibraryDrive(const char* configPath, char* drive) {
  std::size_t length = strnlen(configPath, 2);
  std::memcpy(drive, configPath, length);
  drive[length] = '\0';
}

bool PathExists(const char* path) { return _access(path, 0) == 0; }

#else

bool IsAbsolutePath(const char* name) { return name[0] == '/'; }

void LibraryDrive(const char*, char* drive) { drive[0] = '\0'; }

bool PathExists(const char* path) { return access(path, F_OK) == 0; }

#endif
