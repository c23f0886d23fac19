// The lock is an exclusive flock on the file itself (one per open file, so
// threads of one process exclude each other too). A writer that waited may
// find that the file it locked has meanwhile been replaced by the one before
// it: it then locks the file that now has the name. A temporary file lives
// only while its writer holds the lock, so one found by the next holder was
// left by a writer that was killed, and is removed.
#include "platform/rewrite_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

constexpr char TemporaryMark[] = ".rewrite-";
constexpr char TemporarySuffix[] = ".rewrite-XXXXXX";
constexpr std::size_t TemporaryUnique = 6;  // the characters mkstemp puts for the X's
// Replacements that can overtake one waiting writer before it gives up.
constexpr int HoldAttempts = 1000;

// Beyond a file size limit a write should fail with EFBIG, not end the
// process by SIGXFSZ with the temporary file left behind. The signal is held
// back for the write and, if the write raised it, taken so that it never
// arrives; other signals and the caller's handlers are left alone.
class FileSizeSignalHeld {
 public:
  FileSizeSignalHeld() {
    sigemptyset(&signal_);
    sigaddset(&signal_, SIGXFSZ);
    pthread_sigmask(SIG_BLOCK, &signal_, &previous_);
    sigset_t pending;
    pendingBefore_ = sigpending(&pending) == 0 && sigismember(&pending, SIGXFSZ) == 1;
  }
  ~FileSizeSignalHeld() {
    sigset_t pending;
    if (!pendingBefore_ && sigpending(&pending) == 0 && sigismember(&pending, SIGXFSZ) == 1) {
      const timespec now{};
      sigtimedwait(&signal_, nullptr, &now);
    }
    pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
  }
  FileSizeSignalHeld(const FileSizeSignalHeld&) = delete;
  FileSizeSignalHeld& operator=(const FileSizeSignalHeld&) = delete;

 private:
  sigset_t signal_;
  sigset_t previous_;
  bool pendingBefore_ = false;
};

bool WriteAll(int fd, const char* data, std::size_t size) {
  FileSizeSignalHeld held;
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

bool Lock(int fd) {
  while (flock(fd, LOCK_EX) != 0) {
    if (errno != EINTR) return false;
  }
  return true;
}

// Whether fd is still the regular file that path names.
bool StillNamed(int fd, const char* path) {
  struct stat held {};
  struct stat named {};
  return fstat(fd, &held) == 0 && stat(path, &named) == 0 && held.st_dev == named.st_dev &&
         held.st_ino == named.st_ino;
}

// The new file as the old one was: owner and group where the writer may give
// them (the group alone where only that is allowed), then the mode, which a
// change of owner would clear of its set-id bits.
bool TakeOwnerAndMode(int temporary, int held) {
  struct stat info {};
  if (fstat(held, &info) != 0) return false;
  if (fchown(temporary, info.st_uid, info.st_gid) != 0 && errno == EPERM) {
    (void)!fchown(temporary, static_cast<uid_t>(-1), info.st_gid);
  }
  return fchmod(temporary, info.st_mode & 07777) == 0;
}

bool IsUniquePart(const char* text) {
  std::size_t i = 0;
  for (; text[i] != '\0'; ++i) {
    if (std::isalnum(static_cast<unsigned char>(text[i])) == 0) return false;
  }
  return i == TemporaryUnique;
}

// Removes the temporary files of target that killed writers left.
void RemoveLeftTemporaries(const char* target) {
  const char* slash = std::strrchr(target, '/');
  if (slash == nullptr) return;
  char directory[HeldPathSize];
  std::size_t length = slash == target ? 1 : static_cast<std::size_t>(slash - target);
  std::memcpy(directory, target, length);
  directory[length] = '\0';
  const char* base = slash + 1;
  std::size_t baseLength = std::strlen(base);
  DIR* entries = opendir(directory);
  if (entries == nullptr) return;
  int directoryFd = dirfd(entries);
  while (const dirent* entry = readdir(entries)) {
    const char* name = entry->d_name;
    if (std::strncmp(name, base, baseLength) != 0 ||
        std::strncmp(name + baseLength, TemporaryMark, sizeof TemporaryMark - 1) != 0 ||
        !IsUniquePart(name + baseLength + sizeof TemporaryMark - 1)) {
      continue;
    }
    struct stat info {};
    if (fstatat(directoryFd, name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode)) {
      unlinkat(directoryFd, name, 0);
    }
  }
  closedir(entries);
}

}  // namespace

HoldResult HoldFileForRewrite(const char* path, bool create, FileHold* hold) {
  *hold = FileHold{};
  for (int attempt = 0; attempt < HoldAttempts; ++attempt) {
    bool created = false;
    // Without waiting on a named pipe or a device, which fstat then refuses.
    int fd = open(path, O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) {
      if (!create) return HoldResult::Missing;
      fd = open(path, O_RDWR | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
      created = fd >= 0;
    }
    if (fd < 0) return HoldResult::Failed;
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || !Lock(fd) ||
        realpath(path, hold->target) == nullptr) {
      close(fd);
      return HoldResult::Failed;
    }
    if (StillNamed(fd, hold->target)) {
      hold->handle = fd;
      hold->created = created;
      RemoveLeftTemporaries(hold->target);
      return HoldResult::Held;
    }
    close(fd);
  }
  return HoldResult::Failed;
}

std::FILE* ReadHeldFile(const FileHold& hold) {
  int fd = dup(static_cast<int>(hold.handle));
  if (fd < 0) return nullptr;
  std::FILE* file = lseek(fd, 0, SEEK_SET) == 0 ? fdopen(fd, "rb") : nullptr;
  if (file == nullptr) close(fd);
  return file;
}

int ReplaceHeldFile(FileHold* hold, const char* data, std::size_t size) {
  std::size_t length = std::strlen(hold->target);
  char temporary[HeldPathSize];
  if (length + sizeof TemporarySuffix > sizeof temporary) return 0;
  std::memcpy(temporary, hold->target, length);
  std::memcpy(temporary + length, TemporarySuffix, sizeof TemporarySuffix);

  int fd = mkostemp(temporary, O_CLOEXEC);
  if (fd < 0) return 0;
  bool written = TakeOwnerAndMode(fd, static_cast<int>(hold->handle)) &&
                 WriteAll(fd, data, size) && fsync(fd) == 0;
  written = close(fd) == 0 && written;
  if (!written || rename(temporary, hold->target) != 0) {
    unlink(temporary);
    return 0;
  }
  hold->created = false;
  return 1;
}

void ReleaseFileHold(FileHold* hold) {
  if (hold->handle < 0) return;
  if (hold->created) unlink(hold->target);
  close(static_cast<int>(hold->handle));
  *hold = FileHold{};
}
