// The one bounded copy of a text into a fixed buffer: the buffer's size in
// bytes, never a count of characters, so that sizeof the buffer is the
// argument.
#pragma once
#include <cstddef>
#include <cstring>

// Copies the first length characters of source into destination, a buffer of
// size bytes: at most size - 1 of them, always terminated (nothing is written
// when size is 0). Returns the number of characters copied.
inline std::size_t CopyCut(char* destination, std::size_t size, const char* source,
                           std::size_t length) {
  if (size == 0) return 0;
  if (length > size - 1) length = size - 1;
  std::memcpy(destination, source, length);
  destination[length] = '\0';
  return length;
}

// The same for a terminated source.
inline std::size_t CopyCut(char* destination, std::size_t size, const char* source) {
  return size == 0 ? 0 : CopyCut(destination, size, source, strnlen(source, size - 1));
}
