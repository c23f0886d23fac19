// A file size limit for a scope, so that writes fail part-way as on a full
// disk (root ignores permissions, so an unwritable file would not do).
#pragma once
#include <sys/resource.h>

#include <csignal>

class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) : previousHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
    rlimit limited{};
    active_ = getrlimit(RLIMIT_FSIZE, &saved_) == 0;
    limited = saved_;
    limited.rlim_cur = bytes;
    active_ = active_ && setrlimit(RLIMIT_FSIZE, &limited) == 0;
  }
  ~FileSizeLimit() {
    if (active_) setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previousHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  bool active() const { return active_; }

 private:
  void (*previousHandler_)(int);
  rlimit saved_{};
  bool active_ = false;
};
