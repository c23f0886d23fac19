// Character classes of the 8-bit code page, by unsigned byte value.
#pragma once
#include <array>
#include <cstdint>

enum CharFlag : uint8_t {
  CharUpper = 1,
  CharLower = 2,
  CharDigit = 4,
  CharSpace = 8,
  CharPunct = 16,
  CharControl = 32,
  CharBlank = 64,
  CharHex = 128,
};

extern const std::array<uint8_t, 256> CharClassTable;

inline bool HasCharFlag(int c, uint8_t flag) {
  return (CharClassTable[static_cast<unsigned char>(c)] & flag) != 0;
}
inline bool IsLetter(int c) { return HasCharFlag(c, CharUpper | CharLower); }
inline bool IsDigit(int c) { return HasCharFlag(c, CharDigit); }
inline bool IsLower(int c) { return HasCharFlag(c, CharLower); }
inline bool IsSpace(int c) { return HasCharFlag(c, CharSpace); }
inline unsigned char ToUpper(int c) {
  auto byte = static_cast<unsigned char>(c);
  return IsLower(byte) ? static_cast<unsigned char>(byte - 32) : byte;
}
// A blank within a line: a space or a tab.
inline bool IsBlank(int c) { return c == ' ' || c == '\t'; }
