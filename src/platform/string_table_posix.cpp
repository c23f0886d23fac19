#include "platform/string_table.h"

#include <cstring>

#include "resources/error_text_table.h"

int LoadErrorString(int id, char* buffer, int size) {
  if (size < 1) return 0;
  buffer[0] = '\0';
  for (int i = 0; i < ErrorTextCount; ++i) {
    if (ErrorTextTable[i].id != id) continue;
    int length = static_cast<int>(strnlen(ErrorTextTable[i].text, static_cast<std::size_t>(size - 1)));
    std::memcpy(buffer, ErrorTextTable[i].text, static_cast<std::size_t>(length));
    buffer[length] = '\0';
    return length;
  }
  return 0;
}
