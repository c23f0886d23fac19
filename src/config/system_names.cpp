#include "config/system_names.h"

#include <cstring>

namespace {

// Tab, line feed, vertical tab, form feed, carriage return and blank; no
// 8-bit byte.
bool IsNameSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

int NormalName(const char* text, int n, char* result) {
  if (n <= 0) return 0;
  while (IsNameSpace(*text)) ++text;
  std::size_t taken = strnlen(text, static_cast<std::size_t>(n) - 1);
  std::size_t length = 0;
  bool spacePending = false;
  for (std::size_t i = 0; i < taken; ++i) {
    if (IsNameSpace(text[i])) {
      spacePending = true;
      continue;
    }
    if (spacePending && length > 0) result[length++] = ' ';
    spacePending = false;
    result[length++] = text[i];
  }
  result[length] = '\0';
  for (const char* rest = text + taken; *rest != '\0'; ++rest) {
    if (!IsNameSpace(*rest)) return 0;
  }
  return 1;
}

int CompactName(const char* text, int size, char* result) {
  if (size <= 0) return 0;
  std::size_t length = 0;
  for (; *text != '\0'; ++text) {
    if (*text == ' ') continue;
    if (length + 1 >= static_cast<std::size_t>(size)) {
      result[length] = '\0';
      return 0;
    }
    result[length++] = *text;
  }
  result[length] = '\0';
  return 1;
}

int TransKey(const char* source, const char* target, char* key) {
  char compactSource[SystemNameSize];
  char compactTarget[SystemNameSize];
  key[0] = '\0';
  if (!CompactName(source, SystemNameSize, compactSource) ||
      !CompactName(target, SystemNameSize, compactTarget)) {
    return 0;
  }
  std::size_t sourceLength = std::strlen(compactSource);
  std::size_t targetLength = std::strlen(compactTarget);
  if (sourceLength + sizeof TransKeyArrow - 1 + targetLength >= TransKeySize) return 0;
  std::memcpy(key, compactSource, sourceLength);
  std::memcpy(key + sourceLength, TransKeyArrow, sizeof TransKeyArrow - 1);
  std::memcpy(key + sourceLength + sizeof TransKeyArrow - 1, compactTarget, targetLength + 1);
  return 1;
}
