#include "platform/string_table.h"

#include <cstring>

#include "common/text_copy.h"
#include "resources/error_text_table.h"

int LoadErrorString(int id, char* buffer, int size) {
  if (size < 1) return 0;
  buffer[0] = '\0';
  for (int i = 0; i < ErrorTextCount; ++i) {
    if (ErrorTextTable[i].id != id) continue;
    return static_cast<int>(CopyCut(buffer, static_cast<std::size_t>(size), ErrorTextTable[i].text));
  }
  return 0;
}
