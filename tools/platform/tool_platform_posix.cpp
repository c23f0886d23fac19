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

constexpr int Interrupts[] = {SIGINT, SIGTERM, SIGHUP, SIGPIPE};

}  // namespace

void InterruptCleanup::Start(const char* temporary) {
  const std::size_t length = std::min(std::strlen(temporary), sizeof interruptedTemporary - 1);
  std::memcpy(interruptedTemporary, temporary, length);
  interruptedTemporary[length] = '\0';
  for (int signal : Interrupts) std::signal(signal, RemoveTemporaryAndDie);
  active_ = true;
}

void InterruptCleanup::Stop() {
  if (!active_) return;
  for (int signal : Interrupts) std::signal(signal, SIG_DFL);
  interruptedTemporary[0] = '\0';
  active_ = false;
}

bool OutputFile::Open(const std::string& target) {
  // An interrupt between making the temporary file and watching for
  // interrupts would leave it behind: held back until the handlers know its
  // name.
  sigset_t interrupts;
  sigset_t previous;
  sigemptyset(&interrupts);
  for (int signal : Interrupts) sigaddset(&interrupts, signal);
  pthread_sigmask(SIG_BLOCK, &interrupts, &previous);
  const bool opened = file_.Open(target);
  const int saved = errno;
  if (opened && file_.TemporaryPath()[0] != '\0') {
    cleanup_.Start(file_.TemporaryPath());
  } else {
    cleanup_.Stop();
  }
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  errno = saved;
  return opened;
}

bool OutputFile::Commit() {
  const bool committed = file_.Commit();
  const int saved = errno;
  cleanup_.Stop();
  errno = saved;
  return committed;
}
