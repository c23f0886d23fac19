#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/files.h"

namespace {

// The writer of a named pipe opens it only once a reader has: a pipe that
// has none is refused after this long, not at the first look.
constexpr int WriterWaitMs = 250;
constexpr int WriterLookMs = 10;

// Whether a program writes to the pipe, or has left data in it. A read that
// cannot wait tells a writer (no data yet) from none (the end at once); the
// byte it may take instead is handed back in *first.
bool HasWriter(int fd, int* first) {
  for (int waited = 0;; waited += WriterLookMs) {
    pollfd ready{fd, POLLIN, 0};
    if (poll(&ready, 1, 0) > 0 && (ready.revents & POLLIN) != 0) return true;
    unsigned char byte = 0;
    const ssize_t got = read(fd, &byte, 1);
    if (got == 1) *first = byte;
    if (got == 1 || (got < 0 && errno == EAGAIN)) return true;
    if ((got < 0 && errno != EINTR) || waited >= WriterWaitMs) return false;
    usleep(WriterLookMs * 1000);
  }
}

// A regular file, or with pipes a pipe that a program writes to, opened
// without waiting: a named pipe with no writer and a device that waits for a
// line open at once. Reads then wait for data as usual.
int OpenForReading(const char* path, bool pipes, bool* pipe, int* first) {
  int fd = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat info {};
  bool usable = fstat(fd, &info) == 0;
  *pipe = usable && pipes && S_ISFIFO(info.st_mode);
  usable = usable && (S_ISREG(info.st_mode) || (*pipe && HasWriter(fd, first)));
  const int flags = fcntl(fd, F_GETFL);
  if (!usable || flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

std::FILE* Stream(int fd, const char* mode, int first) {
  std::FILE* file = fd >= 0 ? fdopen(fd, mode) : nullptr;
  if (file == nullptr && fd >= 0) close(fd);
  if (file != nullptr && first >= 0) std::ungetc(first, file);
  return file;
}

}  // namespace

std::FILE* OpenRegularFile(const char* path, const char* mode) {
  bool pipe = false;
  int first = -1;
  return Stream(OpenForReading(path, false, &pipe, &first), mode, first);
}

std::FILE* OpenFileOrPipe(const char* path, bool* pipe) {
  int first = -1;
  return Stream(OpenForReading(path, true, pipe, &first), "rb", first);
}
