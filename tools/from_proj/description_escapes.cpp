#include "description_escapes.h"

namespace {

bool IsControl(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7F;
}

}  // namespace

std::string CommentText(std::string_view text) {
  constexpr char Hex[] = "0123456789ABCDEF";
  std::string escaped;
  escaped.reserve(text.size());
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (IsControl(c)) {
      escaped += {'\\', 'x', Hex[byte >> 4], Hex[byte & 0xF]};
    } else {
      escaped.push_back(c);
    }
  }
  return escaped;
}

std::string StatementText(std::string_view text) {
  std::string tidied;
  bool blank = false;
  for (char c : text) {
    if (c == ' ' || IsControl(c)) {
      blank = !tidied.empty();
      continue;
    }
    if (blank) tidied.push_back(' ');
    blank = false;
    tidied.push_back(c == '/' ? '-' : c);
  }
  return tidied;
}
