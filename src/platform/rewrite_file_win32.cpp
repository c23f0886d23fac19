// The lock is an exclusive LockFileEx on a lock file beside the target, which
// stays: the target itself cannot be locked, since a locked range cannot be
// read by others and an open file cannot be renamed over. The temporary file
// is made beside the target, so that the final move stays on one volume and
// replaces the old file in one step.
#include "platform/rewrite_file.h"

#include <windows.h>

#include <cerrno>
#include <cstring>

#include "platform/files.h"

namespace {

constexpr char LockSuffix[] = ".lock";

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

bool WritePieces(HANDLE file, const char* data, std::size_t size) {
  bool written = true;
  while (written && size > 0) {
    DWORD piece = size > 0x10000000 ? 0x10000000 : static_cast<DWORD>(size);
    DWORD done = 0;
    written = WriteFile(file, data, piece, &done, nullptr) && done == piece;
    data += piece;
    size -= piece;
  }
  return written;
}

// The writer's right to change the file itself, as opening it to write tells.
bool MayWrite(const char* path) {
  HANDLE file = CreateFileA(path, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  CloseHandle(file);
  return true;
}

HANDLE LockBeside(const char* path) {
  char name[HeldPathSize];
  std::size_t length = std::strlen(path);
  if (length + sizeof LockSuffix > sizeof name) return INVALID_HANDLE_VALUE;
  std::memcpy(name, path, length);
  std::memcpy(name + length, LockSuffix, sizeof LockSuffix);
  HANDLE lock = CreateFileA(name, GENERIC_READ | GENERIC_WRITE,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (lock == INVALID_HANDLE_VALUE) return lock;
  OVERLAPPED whole{};
  if (!LockFileEx(lock, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &whole)) {
    CloseHandle(lock);
    return INVALID_HANDLE_VALUE;
  }
  return lock;
}

// The temporary file beside target, opened for writing.
int MakeTemporary(const char* target, Replacement* replacement) {
  char directory[MAX_PATH];
  const std::size_t length = std::strlen(target);
  // GetTempFileNameA needs room for its 14 characters after the directory.
  if (length >= sizeof replacement->target || !DirectoryOf(target, directory, MAX_PATH - 14)) {
    errno = ENAMETOOLONG;
    return 0;
  }
  std::memcpy(replacement->target, target, length + 1);
  if (GetTempFileNameA(directory, "ruv", 0, replacement->temporary) == 0) {
    errno = EACCES;
    replacement->temporary[0] = '\0';
    return 0;
  }
  HANDLE file = CreateFileA(replacement->temporary, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    AbandonReplacement(replacement);
    errno = EACCES;
    return 0;
  }
  replacement->handle = reinterpret_cast<intptr_t>(file);
  return 1;
}

}  // namespace

HoldResult HoldFileForRewrite(const char* path, bool create, FileHold* hold) {
  *hold = FileHold{};
  std::size_t length = std::strlen(path);
  if (length >= sizeof hold->target) return HoldResult::Failed;
  std::memcpy(hold->target, path, length + 1);
  if (GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES && !create) return HoldResult::Missing;
  HANDLE lock = LockBeside(path);
  if (lock == INVALID_HANDLE_VALUE) return HoldResult::Failed;
  // Looked at again under the lock: the writer before may have changed it.
  DWORD attributes = GetFileAttributesA(path);
  bool usable = attributes == INVALID_FILE_ATTRIBUTES
                    ? create
                    : (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0 && MayWrite(path);
  if (!usable) {
    CloseHandle(lock);
    return HoldResult::Failed;
  }
  hold->handle = reinterpret_cast<intptr_t>(lock);
  return HoldResult::Held;
}

std::FILE* ReadHeldFile(const FileHold& hold) { return OpenRegularFile(hold.target); }

int ReplaceHeldFile(FileHold* hold, const char* data, std::size_t size) {
  Replacement replacement;
  if (!MakeTemporary(hold->target, &replacement)) return 0;
  if (!WriteReplacement(&replacement, data, size) || !FinishReplacement(&replacement)) {
    AbandonReplacement(&replacement);
    return 0;
  }
  return 1;
}

void ReleaseFileHold(FileHold* hold) {
  if (hold->handle == -1) return;
  CloseHandle(reinterpret_cast<HANDLE>(hold->handle));  // which also unlocks
  *hold = FileHold{};
}

int BeginReplacement(const char* path, Replacement* replacement) {
  *replacement = Replacement{};
  const DWORD attributes = GetFileAttributesA(path);
  if (attributes != INVALID_FILE_ATTRIBUTES &&
      ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 || !MayWrite(path))) {
    errno = EACCES;
    return 0;
  }
  return MakeTemporary(path, replacement);
}

int WriteReplacement(Replacement* replacement, const char* data, std::size_t size) {
  if (replacement->handle == -1 || replacement->failure != 0) {
    errno = replacement->handle == -1 ? EBADF : replacement->failure;
    return 0;
  }
  if (WritePieces(reinterpret_cast<HANDLE>(replacement->handle), data, size)) return 1;
  replacement->failure = errno = EIO;
  return 0;
}

// Windows has no call that starts the write-back of a file and returns.
void StartReplacementWriteBack(const Replacement&) {}

int FinishReplacement(Replacement* replacement) {
  if (replacement->handle == -1) {
    errno = EBADF;
    return 0;
  }
  HANDLE file = reinterpret_cast<HANDLE>(replacement->handle);
  replacement->handle = -1;
  const bool flushed = replacement->failure == 0 && FlushFileBuffers(file);
  if (!CloseHandle(file) || !flushed ||
      !MoveFileExA(replacement->temporary, replacement->target,
                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    AbandonReplacement(replacement);
    errno = EIO;
    return 0;
  }
  replacement->temporary[0] = '\0';
  return 1;
}

void AbandonReplacement(Replacement* replacement) {
  if (replacement->handle != -1) CloseHandle(reinterpret_cast<HANDLE>(replacement->handle));
  if (replacement->temporary[0] != '\0') DeleteFileA(replacement->temporary);
  *replacement = Replacement{};
}
