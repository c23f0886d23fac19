// The exports that read a list item by item and hand it back.
#include <cstring>

#include "ruvize_error_codes.h"
#include "api/error_out.h"
#include "common/text_copy.h"
#include "platform/global_memory.h"
#include "ruvize32.h"

extern "C" RUVIZE32_API short RUVIZE32_CALL VurOvareGetListItem(short type, char* list,
                                                                char** cursor, char* text,
                                                                short textSize, short* errorCode) {
  short* code = ClearErrorCode(errorCode);
  if (list == nullptr || cursor == nullptr || text == nullptr) return Fail(code, ErrNullText);
  if (textSize < 1) return 1;
  if (type != 1 && type != 2) return Fail(code, ErrBadType);
  const char* from = type == 1 ? list : *cursor;
  // Reading on before the first item has no text to read.
  if (from == nullptr) return Fail(code, ErrNullText);
  const std::size_t length = CopyCut(text, static_cast<std::size_t>(textSize), from);
  if (type == 2 && length == 0) return Fail(code, ErrNoMoreItems);
  // A cut text leaves the cursor inside it: the next read skips one character
  // and gives the rest.
  *cursor = const_cast<char*>(from) + length + 1;
  return 1;
}

extern "C" RUVIZE32_API short RUVIZE32_CALL VurOvareFreeList(char** list, short* errorCode) {
  short* code = ClearErrorCode(errorCode);
  if (list == nullptr) return Fail(code, ErrNullPointer);
  FreeListBlock(*list);
  *list = nullptr;
  return 1;
}
