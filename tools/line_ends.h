// Where lines end: at an LF, a CR LF or a lone CR.
#pragma once
#include <string_view>

// The position of the line end at or after start, or text.size().
inline std::size_t FindLineEnd(std::string_view text, std::size_t start) {
  // One test a byte for most of them: both line-end bytes are below 14.
  const char* const data = text.data();
  std::size_t i = start;
  for (; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(data[i]);
    if (c <= '\r' && (c == '\n' || c == '\r')) break;
  }
  return i;
}

// Where the next line starts after the line end at end (or the text's end).
inline std::size_t NextLineStart(std::string_view text, std::size_t end) {
  if (end >= text.size()) return text.size();
  return end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
}
