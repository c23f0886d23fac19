#include "common/char_class.h"

namespace {

constexpr std::array<uint8_t, 256> MakeCharClassTable() {
  std::array<uint8_t, 256> t{};
  auto fill = [&t](int from, int to, uint8_t flags) {
    for (int c = from; c <= to; ++c) t[c] = flags;
  };
  fill(0, 8, CharControl);
  fill(9, 13, CharControl | CharSpace);
  fill(14, 31, CharControl);
  fill(32, 32, CharBlank | CharSpace);
  fill(33, 47, CharPunct);
  fill(48, 57, CharDigit | CharHex);
  fill(58, 64, CharPunct);
  fill(65, 70, CharUpper | CharHex);
  fill(71, 90, CharUpper);
  fill(91, 96, CharPunct);
  fill(97, 102, CharLower | CharHex);
  fill(103, 122, CharLower);
  fill(123, 126, CharPunct);
  fill(127, 127, CharControl);
  // Upper half: Windows-1252 letters count as letters.
  fill(128, 158, CharPunct);
  fill(159, 159, CharUpper);
  fill(160, 191, CharPunct);
  fill(192, 214, CharUpper);
  fill(215, 215, CharPunct);
  fill(216, 223, CharUpper);
  fill(224, 246, CharLower);
  fill(247, 247, CharPunct);
  fill(248, 255, CharLower);
  return t;
}

}  // namespace

const std::array<uint8_t, 256> CharClassTable = MakeCharClassTable();
