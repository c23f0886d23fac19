// Where lines end: at an LF, a CR LF or a lone CR.
#pragma once
#include <cstdint>
#include <cstring>
#include <string_view>

// The position of the line end at or after start, or text.size().
inline std::size_t FindLineEnd(std::string_view text, std::size_t start) {
  const char* const data = text.data();
  std::size_t i = start;
  // Eight bytes at a time while none is below 14, as both line-end bytes
  // are: the scan runs over every byte of the input.
  constexpr uint64_t Ones = 0x0101010101010101u;
  constexpr uint64_t High = 0x8080808080808080u;
  for (; i + 8 <= text.size(); i += 8) {
    uint64_t word;
    std::memcpy(&word, data + i, sizeof word);
    if (((word - 14 * Ones) & ~word & High) != 0) break;
  }
  for (; i < text.size(); ++i) {
    if (data[i] == '\n' || data[i] == '\r') break;
  }
  return i;
}

// Where the next line starts after the line end at end (or the text's end).
inline std::size_t NextLineStart(std::string_view text, std::size_t end) {
  if (end >= text.size()) return text.size();
  return end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
}
