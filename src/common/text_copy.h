// The one bounded copy of a text into a fixed buffer.
#pragma once
#include <cstddef>
#include <cstring>

// Copies source into destination, a buffer of size bytes: at most size - 1
// characters, always terminated (nothing is written when size is 0).
// Returns the number of characters copied.
inline std::size_t CopyCut(char* destination, std::size_t size, const char* source) {
  if (size == 0) return 0;
  const std::size_t length = strnlen(source, size - 1);
  std::memcpy(destination, source, length);
  destination[length] = '\0';
  return length;
}
