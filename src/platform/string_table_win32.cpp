// The error texts from the string table resource of the library's module.
#include "platform/string_table.h"

#include <windows.h>

#include "platform/module.h"

int LoadErrorString(int id, char* buffer, int size) {
  if (size < 1) return 0;
  buffer[0] = '\0';
  auto module = static_cast<HINSTANCE>(RecordedModuleHandle());
  return LoadStringA(module, static_cast<UINT>(id), buffer, size);
}
