#include "line_reader.h"

#include <cstring>

bool LineReader::Next(std::string* line) {
  line->clear();
  bool any = false;
  for (;;) {
    if (start_ == filled_) {
      start_ = 0;
      filled_ = std::fread(buffer_, 1, sizeof buffer_, stream_);
      if (filled_ == 0) return any;
    }
    any = true;
    const char* begin = buffer_ + start_;
    std::size_t available = filled_ - start_;
    const void* found = std::memchr(begin, '\n', available);
    std::size_t length = found ? static_cast<const char*>(found) - begin : available;
    line->append(begin, length);
    std::size_t used = length + (found ? 1 : 0);
    start_ += used;
    consumed_ += used;
    if (found) return true;
  }
}
