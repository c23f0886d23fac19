/*
 * Makes named pipes and wakes their waiting readers.
 */
#include "support/fifo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool MakeFifo(const std::string& path) { return mkfifo(path.c_str(), 0600) == 0; }

void ReleaseFifoReaders(const std::string& path) {
  // O_NONBLOCK makes open fail at once when the pipe has no reader, where it would otherwise wait.
  int fd = open(path.c_str(), O_WRONLY | O_NONBLOCK);
  if (fd >= 0) close(fd);
}
