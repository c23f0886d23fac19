#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files.h"

namespace {

// Opened without waiting: a named pipe with no writer and a device that
// waits for a line open at once; reads then wait for data as usual.
int OpenForReading(const char* path, bool* regular, bool* pipe) {
  int fd = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat info {};
  const int flags = fcntl(fd, F_GETFL);
  if (fstat(fd, &info) != 0 || flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    close(fd);
    return -1;
  }
  *regular = S_ISREG(info.st_mode);
  *pipe = S_ISFIFO(info.st_mode);
  return fd;
}

std::FILE* Stream(int fd, bool wanted, const char* mode) {
  std::FILE* file = wanted ? fdopen(fd, mode) : nullptr;
  if (file == nullptr && fd >= 0) close(fd);
  return file;
}

}  // namespace

std::FILE* OpenRegularFile(const char* path, const char* mode) {
  bool regular = false, pipe = false;
  const int fd = OpenForReading(path, &regular, &pipe);
  return Stream(fd, fd >= 0 && regular, mode);
}

std::FILE* OpenFileOrPipe(const char* path, bool* pipe) {
  bool regular = false;
  *pipe = false;
  const int fd = OpenForReading(path, &regular, pipe);
  return Stream(fd, fd >= 0 && (regular || *pipe), "rb");
}
