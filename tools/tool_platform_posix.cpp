#include <fcntl.h>
#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "tool_platform.h"

const char* const SharedLibraryName = "libruvize32.so";

std::string ExecutablePath() {
  std::error_code error;
  std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : path.string();
}

bool StderrIsTerminal() { return isatty(STDERR_FILENO) == 1; }

bool MayWrite(const std::string& path) { return access(path.c_str(), W_OK) == 0; }

void PrepareProcess() {
  std::signal(SIGXFSZ, SIG_IGN);
  // Read-only, so that writing to a closed stdout or stderr still fails.
  for (int descriptor : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (fcntl(descriptor, F_GETFD) < 0 && errno == EBADF) {
      int null = open("/dev/null", O_RDONLY);
      if (null >= 0 && null != descriptor) {
        dup2(null, descriptor);
        close(null);
      }
    }
  }
}

int ProcessorCount() {
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(CPU_COUNT(&set), 1);
  return std::max(static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN)), 1);
}

namespace {

// The temporary file to remove when the run is interrupted; one at a time.
char interruptedTemporary[4096];

void RemoveTemporaryAndDie(int signal) {
  if (interruptedTemporary[0] != '\0') unlink(interruptedTemporary);
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

void WatchInterrupts(const std::string& temporary) {
  std::size_t length = std::min(temporary.size(), sizeof interruptedTemporary - 1);
  std::memcpy(interruptedTemporary, temporary.c_str(), length);
  interruptedTemporary[length] = '\0';
  for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) std::signal(signal, RemoveTemporaryAndDie);
}

void StopWatchingInterrupts() {
  for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) std::signal(signal, SIG_DFL);
  interruptedTemporary[0] = '\0';
}

// The permissions a newly created file would get: 0666 less the umask.
mode_t NewFileMode() {
  mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

}  // namespace

AtomicFile::~AtomicFile() { Discard(); }

bool AtomicFile::Open(const std::string& target) {
  Discard();
  target_ = target;
  std::string pattern = target + ".tmp-XXXXXX";
  int descriptor = mkstemp(pattern.data());
  if (descriptor < 0) return false;
  temporary_ = pattern;
  WatchInterrupts(temporary_);
  fchmod(descriptor, NewFileMode());
  stream_ = fdopen(descriptor, "wb");
  if (stream_ == nullptr) {
    int saved = errno;
    close(descriptor);
    Discard();
    errno = saved;
    return false;
  }
  return true;
}

bool AtomicFile::Commit() {
  if (stream_ == nullptr) return false;
  bool written = std::fflush(stream_) == 0 && std::ferror(stream_) == 0 &&
                 fsync(fileno(stream_)) == 0;
  int saved = errno;
  bool closed = std::fclose(stream_) == 0;
  if (written && !closed) saved = errno;
  stream_ = nullptr;
  if (written && closed && std::rename(temporary_.c_str(), target_.c_str()) == 0) {
    temporary_.clear();
    StopWatchingInterrupts();
    return true;
  }
  if (written && closed) saved = errno;
  Discard();
  errno = saved;
  return false;
}

void AtomicFile::Discard() {
  if (stream_ != nullptr) {
    std::fclose(stream_);
    stream_ = nullptr;
  }
  if (!temporary_.empty()) {
    unlink(temporary_.c_str());
    temporary_.clear();
    StopWatchingInterrupts();
  }
}
