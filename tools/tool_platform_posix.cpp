#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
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
bool MayRead(const std::string& path) { return access(path.c_str(), R_OK) == 0; }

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

// A named pipe's writer opens it only once it has a reader, so it may come
// a moment after this one does.
constexpr int WriterWaitMs = 250;
constexpr int WriterLookMs = 10;

// A read that does not wait: the bytes, 0 at the end, ReadTimedOut when
// none have come.
long ReadNow(int descriptor, char* buffer, std::size_t size) {
  for (;;) {
    const ssize_t got = read(descriptor, buffer, size);
    if (got >= 0) return static_cast<long>(got);
    if (errno != EINTR) return errno == EAGAIN ? ReadTimedOut : -1;
  }
}

}  // namespace

int OpenInput(const std::string& name, std::string* taken) {
  const int descriptor = open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0 || KindOfInput(descriptor) != InputKind::Pipe) return descriptor;
  for (int waited = 0; waited < WriterWaitMs; waited += WriterLookMs) {
    char first = 0;
    const long got = ReadNow(descriptor, &first, 1);
    if (got == 1) taken->push_back(first);
    if (got != 0) break;  // data, a writer yet to write, or an error for the reader
    usleep(WriterLookMs * 1000);
  }
  return descriptor;
}

long ReadInput(int descriptor, char* buffer, std::size_t size, int waitMs) {
  // A named pipe that no program has opened for writing never polls ready:
  // a descriptor that does not wait is read first, which tells its end at
  // once.
  const bool waits = (fcntl(descriptor, F_GETFL) & O_NONBLOCK) == 0;
  for (;;) {
    if (!waits) {
      const long got = ReadNow(descriptor, buffer, size);
      if (got != ReadTimedOut) return got;
    }
    pollfd ready{descriptor, POLLIN, 0};
    const int polled = poll(&ready, 1, waitMs);
    if (polled == 0) return ReadTimedOut;
    if (polled < 0 && errno != EINTR) return -1;
    if (polled > 0 && waits) {
      const ssize_t got = read(descriptor, buffer, size);
      if (got >= 0 || errno != EINTR) return static_cast<long>(got);
    }
  }
}

std::string OpenErrorText(int error) {
  return error == ENXIO ? "it is a named pipe that no program reads from" : std::strerror(error);
}

InputKind KindOfInput(int descriptor) {
  struct stat info {};
  if (fstat(descriptor, &info) != 0) return InputKind::Other;
  if (S_ISREG(info.st_mode)) return InputKind::RegularFile;
  if (S_ISFIFO(info.st_mode)) return InputKind::Pipe;
  return S_ISDIR(info.st_mode) ? InputKind::Directory : InputKind::Other;
}

void CloseInput(int descriptor) {
  if (descriptor != StandardInput) close(descriptor);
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

// The temporary file as the target was, or as a new file would be: owner and
// group where this user may give them, then the mode.
void TakeOwnerAndMode(int descriptor, const std::string& target) {
  struct stat info {};
  if (stat(target.c_str(), &info) != 0) {
    fchmod(descriptor, NewFileMode());
    return;
  }
  if (fchown(descriptor, info.st_uid, info.st_gid) != 0) {
    (void)!fchown(descriptor, static_cast<uid_t>(-1), info.st_gid);
  }
  fchmod(descriptor, info.st_mode & 07777);
}

}  // namespace

AtomicFile::~AtomicFile() { Discard(); }

bool AtomicFile::Open(const std::string& target) {
  Discard();
  // A symbolic link stays and its file is replaced; a device or pipe (such
  // as /dev/stdout) is written as it is, never replaced by a file.
  std::error_code error;
  const std::filesystem::path resolved = std::filesystem::canonical(target, error);
  target_ = error ? target : resolved.string();
  const auto status = std::filesystem::status(target_, error);
  const bool exists = !error && std::filesystem::exists(status);
  if (exists && !MayWrite(target_)) {
    errno = EACCES;
    return false;
  }
  if (exists && !std::filesystem::is_regular_file(status)) {
    // A named pipe that no program reads from fails at once (ENXIO).
    const int descriptor = open(target_.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    const int flags = descriptor < 0 ? -1 : fcntl(descriptor, F_GETFL);
    stream_ = flags >= 0 && fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) == 0
                  ? fdopen(descriptor, "wb")
                  : nullptr;
    if (stream_ == nullptr && descriptor >= 0) {
      const int saved = errno;
      close(descriptor);
      errno = saved;
    }
    direct_ = stream_ != nullptr;
    return direct_;
  }
  std::string pattern = target_ + ".tmp-XXXXXX";
  // An interrupt between making the file and watching for interrupts would
  // leave it behind: held back until the handlers know its name.
  sigset_t interrupts;
  sigset_t previous;
  sigemptyset(&interrupts);
  for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) sigaddset(&interrupts, signal);
  pthread_sigmask(SIG_BLOCK, &interrupts, &previous);
  int descriptor = mkostemp(pattern.data(), O_CLOEXEC);
  if (descriptor >= 0) {
    temporary_ = pattern;
    WatchInterrupts(temporary_);
  }
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  if (descriptor < 0) return false;
  TakeOwnerAndMode(descriptor, target_);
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

void AtomicFile::StartWriteBack() {
  if (stream_ != nullptr && !direct_) {
    sync_file_range(fileno(stream_), 0, 0, SYNC_FILE_RANGE_WRITE);
  }
}

bool AtomicFile::Commit() {
  if (stream_ == nullptr) return false;
  bool written = std::fflush(stream_) == 0 && std::ferror(stream_) == 0 &&
                 (direct_ || fsync(fileno(stream_)) == 0);
  int saved = errno;
  bool closed = std::fclose(stream_) == 0;
  if (written && !closed) saved = errno;
  stream_ = nullptr;
  if (direct_) {
    direct_ = false;
    errno = saved;
    return written && closed;
  }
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
  direct_ = false;
  if (!temporary_.empty()) {
    unlink(temporary_.c_str());
    temporary_.clear();
    StopWatchingInterrupts();
  }
}
