#include "platform/profile_rules.h"

#include <cstring>

#include "common/char_class.h"

namespace {

bool HasLineBreak(const char* text) { return std::strpbrk(text, "\r\n") != nullptr; }

bool HasBlankEnds(const char* text) {
  std::size_t length = std::strlen(text);
  return length > 0 && (IsBlank(text[0]) || IsBlank(text[length - 1]));
}

}  // namespace

bool ProfileWritable(const char* section, const char* key, const char* value) {
  if (section[0] == '\0' || HasLineBreak(section) || std::strchr(section, ']') != nullptr ||
      HasBlankEnds(section)) {
    return false;
  }
  if (key[0] == '\0' || HasLineBreak(key) || std::strchr(key, '=') != nullptr || key[0] == '[' ||
      key[0] == ';' || HasBlankEnds(key)) {
    return false;
  }
  return value == nullptr || !HasLineBreak(value);
}

bool ProfileValueNeedsQuotes(const char* value) {
  std::size_t length = std::strlen(value);
  return HasBlankEnds(value) || (length >= 2 && value[0] == '"' && value[length - 1] == '"');
}
