#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sched.h>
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

int OpenInput(const std::string& name) { return open(name.c_str(), O_RDONLY | O_CLOEXEC); }

long ReadInput(int descriptor, char* buffer, std::size_t size, int waitMs) {
  pollfd ready{descriptor, POLLIN, 0};
  for (;;) {
    int polled = poll(&ready, 1, waitMs);
    if (polled == 0) return ReadTimedOut;
    if (polled < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    ssize_t got = read(descriptor, buffer, size);
    if (got >= 0 || (errno != EINTR && errno != EAGAIN)) return static_cast<long>(got);
  }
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
