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
#include <cstdio>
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

// The permissions a new file gets: 0666 less the umask, read where Linux
// shows it, since umask(2), the only other way to learn it, changes it for
// every thread for a moment.
mode_t NewFileMode() {
  if (std::FILE* status = std::fopen("/proc/self/status", "re")) {
    char line[256];
    unsigned mask = 0;
    bool found = false;
    while (!found && std::fgets(line, sizeof line, status) != nullptr) {
      found = std::sscanf(line, "Umask: %o", &mask) == 1;
    }
    std::fclose(status);
    if (found) return 0666 & ~static_cast<mode_t>(mask);
  }
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// The new file as the old one was (info), or as a new file would be (null):
// owner and group where the writer may give them (the group alone where only
// that is allowed), then the mode, which a change of owner would clear of its
// set-id bits.
bool TakeOwnerAndMode(int temporary, const struct stat* info) {
  if (info == nullptr) return fchmod(temporary, NewFileMode()) == 0;
  if (fchown(temporary, info->st_uid, info->st_gid) != 0 && errno == EPERM) {
    (void)!fchown(temporary, static_cast<uid_t>(-1), info->st_gid);
  }
  return fchmod(temporary, info->st_mode & 07777) == 0;
}

// Makes the temporary file beside target, taking info's owner and mode.
int MakeTemporary(const char* target, const struct stat* info, Replacement* replacement) {
  const std::size_t length = std::strlen(target);
  if (length + sizeof TemporarySuffix > sizeof replacement->temporary) {
    errno = ENAMETOOLONG;
    return 0;
  }
  std::memcpy(replacement->target, target, length + 1);
  std::memcpy(replacement->temporary, target, length);
  std::memcpy(replacement->temporary + length, TemporarySuffix, sizeof TemporarySuffix);
  const int fd = mkostemp(replacement->temporary, O_CLOEXEC);
  if (fd < 0) {
    replacement->temporary[0] = '\0';
    return 0;
  }
  replacement->handle = fd;
  if (!TakeOwnerAndMode(fd, info)) {
    const int saved = errno;
    AbandonReplacement(replacement);
    errno = saved;
    return 0;
  }
  return 1;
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
  struct stat info {};
  Replacement replacement;
  if (fstat(static_cast<int>(hold->handle), &info) != 0 ||
      !MakeTemporary(hold->target, &info, &replacement)) {
    return 0;
  }
  if (!WriteReplacement(&replacement, data, size) || !FinishReplacement(&replacement)) {
    AbandonReplacement(&replacement);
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

int BeginReplacement(const char* path, Replacement* replacement) {
  *replacement = Replacement{};
  char resolved[PATH_MAX];
  const char* target = realpath(path, resolved) != nullptr ? resolved : path;
  struct stat info {};
  if (stat(target, &info) != 0) return MakeTemporary(target, nullptr, replacement);
  if (access(target, W_OK) != 0) {
    errno = EACCES;
    return 0;
  }
  if (S_ISREG(info.st_mode)) return MakeTemporary(target, &info, replacement);
  const std::size_t length = std::strlen(target);
  if (length >= sizeof replacement->target) {
    errno = ENAMETOOLONG;
    return 0;
  }
  // A named pipe that no program reads from fails at once (ENXIO) rather
  // than waiting for a reader; writes then wait as on any pipe.
  const int fd = open(target, O_WRONLY | O_TRUNC | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return 0;
  const int flags = fcntl(fd, F_GETFL);
  if (flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    const int saved = errno;
    close(fd);
    errno = saved;
    return 0;
  }
  std::memcpy(replacement->target, target, length + 1);
  replacement->handle = fd;
  replacement->direct = true;
  return 1;
}

int WriteReplacement(Replacement* replacement, const char* data, std::size_t size) {
  if (replacement->handle < 0 || replacement->failure != 0) {
    errno = replacement->handle < 0 ? EBADF : replacement->failure;
    return 0;
  }
  if (WriteAll(static_cast<int>(replacement->handle), data, size)) return 1;
  replacement->failure = errno;
  return 0;
}

void StartReplacementWriteBack(const Replacement& replacement) {
  if (replacement.handle >= 0 && !replacement.direct) {
    sync_file_range(static_cast<int>(replacement.handle), 0, 0, SYNC_FILE_RANGE_WRITE);
  }
}

int FinishReplacement(Replacement* replacement) {
  const int fd = static_cast<int>(replacement->handle);
  if (fd < 0) {
    errno = EBADF;
    return 0;
  }
  replacement->handle = -1;
  if (replacement->direct) {
    const int failure = replacement->failure;
    const bool closed = close(fd) == 0;
    *replacement = Replacement{};
    if (failure != 0) errno = failure;
    return failure == 0 && closed ? 1 : 0;
  }
  const bool written = replacement->failure == 0 && fsync(fd) == 0;
  int saved = replacement->failure != 0 ? replacement->failure : errno;
  const bool closed = close(fd) == 0;
  if (written && !closed) saved = errno;
  if (written && closed) {
    if (rename(replacement->temporary, replacement->target) == 0) {
      replacement->temporary[0] = '\0';
      return 1;
    }
    saved = errno;
  }
  AbandonReplacement(replacement);
  errno = saved;
  return 0;
}

void AbandonReplacement(Replacement* replacement) {
  if (replacement->handle >= 0) close(static_cast<int>(replacement->handle));
  if (replacement->temporary[0] != '\0') unlink(replacement->temporary);
  *replacement = Replacement{};
}
