// Lines of a text stream in a fixed buffer; a line keeps its carriage return.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

class LineReader {
 public:
  explicit LineReader(std::FILE* stream) : stream_(stream) {}

  // The next line without its line feed; false at the end of the stream.
  bool Next(std::string* line);
  // Bytes consumed so far, for progress.
  uint64_t consumed() const { return consumed_; }
  bool failed() const { return std::ferror(stream_) != 0; }

 private:
  std::FILE* stream_;
  char buffer_[1 << 16];
  std::size_t start_ = 0;
  std::size_t filled_ = 0;
  uint64_t consumed_ = 0;
};
