// ruvize::FileRewrite: the library's rewrite of a file, written piece by piece.
#include <cerrno>
#include <new>

#include "platform/rewrite_file.h"
#include "ruvize.hpp"

namespace ruvize {

struct FileRewrite::Parts {
  Replacement replacement;
};

FileRewrite::FileRewrite() = default;

FileRewrite::~FileRewrite() {
  if (parts_ != nullptr) AbandonReplacement(&parts_->replacement);
}

bool FileRewrite::Open(const std::string& target) {
  if (parts_ == nullptr) {
    parts_.reset(new (std::nothrow) Parts);
    if (parts_ == nullptr) {
      errno = ENOMEM;
      return false;
    }
  }
  AbandonReplacement(&parts_->replacement);
  return BeginReplacement(target.c_str(), &parts_->replacement) != 0;
}

bool FileRewrite::Write(std::string_view text) {
  if (parts_ == nullptr) {
    errno = EBADF;
    return false;
  }
  return WriteReplacement(&parts_->replacement, text.data(), text.size()) != 0;
}

void FileRewrite::StartWriteBack() {
  if (parts_ != nullptr) StartReplacementWriteBack(parts_->replacement);
}

bool FileRewrite::Commit() {
  if (parts_ == nullptr) {
    errno = EBADF;
    return false;
  }
  return FinishReplacement(&parts_->replacement) != 0;
}

const char* FileRewrite::TemporaryPath() const {
  return parts_ != nullptr ? parts_->replacement.temporary : "";
}

}  // namespace ruvize
