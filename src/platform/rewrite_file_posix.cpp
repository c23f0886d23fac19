#include "platform/rewrite_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr char TemporarySuffix[] = ".XXXXXX";

bool WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    ssize_t written = write(fd, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

// A symbolic link keeps pointing at the file it names; the file is replaced.
bool ResolveTarget(const char* path, char* target) {
  if (realpath(path, target) != nullptr) return true;
  std::size_t length = std::strlen(path);
  if (length >= PATH_MAX) return false;
  std::memcpy(target, path, length + 1);
  return true;
}

// The mode of the file replaced, or what a newly created file would get.
mode_t ModeFor(const char* target) {
  struct stat info {};
  if (stat(target, &info) == 0) return info.st_mode & 07777;
  mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

}  // namespace

int RewriteFile(const char* path, const char* data, std::size_t size) {
  char target[PATH_MAX];
  if (!ResolveTarget(path, target)) return 0;
  std::size_t length = std::strlen(target);
  char temporary[PATH_MAX];
  if (length + sizeof TemporarySuffix > sizeof temporary) return 0;
  std::memcpy(temporary, target, length);
  std::memcpy(temporary + length, TemporarySuffix, sizeof TemporarySuffix);

  int fd = mkstemp(temporary);
  if (fd < 0) return 0;
  bool written = fchmod(fd, ModeFor(target)) == 0 && WriteAll(fd, data, size) && fsync(fd) == 0;
  written = close(fd) == 0 && written;
  if (!written || std::rename(temporary, target) != 0) {
    unlink(temporary);
    return 0;
  }
  return 1;
}
