// Filling the list blocks handed to callers: texts one after another, each
// with its NUL, and one more NUL after the last.
#pragma once
#include <cstddef>
#include <cstring>

// Bytes a text takes in a list.
inline std::size_t ListTextSize(const char* text) { return std::strlen(text) + 1; }

// Copies text with its NUL to at; returns where the next text goes.
inline char* PutListText(char* at, const char* text) {
  std::size_t size = ListTextSize(text);
  std::memcpy(at, text, size);
  return at + size;
}
