// The temporary file is made beside the target, so that the final move stays
// on one volume and replaces the old file in one step.
#include "platform/rewrite_file.h"

#include <windows.h>

#include <cstring>

namespace {

// The directory part of path ("." when it has none) into directory.
bool DirectoryOf(const char* path, char* directory, std::size_t size) {
  const char* end = nullptr;
  for (const char* c = path; *c != '\0'; ++c) {
    if (*c == '\\' || *c == '/' || *c == ':') end = c + 1;
  }
  if (end == nullptr) {
    std::strcpy(directory, ".");
    return true;
  }
  std::size_t length = static_cast<std::size_t>(end - path);
  if (length >= size) return false;
  std::memcpy(directory, path, length);
  directory[length] = '\0';
  return true;
}

bool WriteWhole(const char* path, const char* data, std::size_t size) {
  HANDLE file = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  bool written = true;
  while (written && size > 0) {
    DWORD piece = size > 0x10000000 ? 0x10000000 : static_cast<DWORD>(size);
    DWORD done = 0;
    written = WriteFile(file, data, piece, &done, nullptr) && done == piece;
    data += piece;
    size -= piece;
  }
  written = FlushFileBuffers(file) && written;
  return CloseHandle(file) && written;
}

}  // namespace

int RewriteFile(const char* path, const char* data, std::size_t size) {
  char directory[MAX_PATH];
  char temporary[MAX_PATH];
  // GetTempFileNameA needs room for its 14 characters after the directory.
  if (!DirectoryOf(path, directory, MAX_PATH - 14)) return 0;
  if (GetTempFileNameA(directory, "ruv", 0, temporary) == 0) return 0;
  if (!WriteWhole(temporary, data, size) ||
      !MoveFileExA(temporary, path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    DeleteFileA(temporary);
    return 0;
  }
  return 1;
}
