#include <sys/stat.h>

#include "platform/files.h"

// Windows has no named pipes in the file system that an open could wait on.
std::FILE* OpenRegularFile(const char* path, const char* mode) {
  std::FILE* file = std::fopen(path, mode);
  if (file == nullptr) return nullptr;
  struct stat info {};
  if (fstat(fileno(file), &info) != 0 || !S_ISREG(info.st_mode)) {
    std::fclose(file);
    return nullptr;
  }
  return file;
}

std::FILE* OpenFileOrPipe(const char* path, bool* pipe) {
  *pipe = false;
  return OpenRegularFile(path, "rb");
}
