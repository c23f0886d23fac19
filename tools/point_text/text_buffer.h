// Text written in place: room is made first and written into directly, so
// that a line is neither built elsewhere and copied nor cleared beforehand.
#pragma once
#include <algorithm>
#include <cstring>
#include <memory>
#include <string_view>

class TextBuffer {
 public:
  // At least room writable bytes at the end of the text, which the text
  // takes in with SetEnd.
  char* Room(std::size_t room) {
    if (capacity_ - size_ < room) Grow(size_ + room);
    return data_.get() + size_;
  }
  void SetEnd(const char* end) { size_ = static_cast<std::size_t>(end - data_.get()); }

  void Append(std::string_view text) {
    if (text.empty()) return;  // no room made, perhaps no storage at all
    std::memcpy(Room(text.size()), text.data(), text.size());
    size_ += text.size();
  }
  void Clear() { size_ = 0; }

  const char* data() const { return data_.get(); }
  std::size_t size() const { return size_; }
  std::string_view View() const { return {data_.get(), size_}; }

 private:
  void Grow(std::size_t needed) {
    capacity_ = std::max(needed, 2 * capacity_);
    std::unique_ptr<char[]> grown(new char[capacity_]);
    if (size_ > 0) std::memcpy(grown.get(), data_.get(), size_);
    data_ = std::move(grown);
  }

  std::unique_ptr<char[]> data_;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};
