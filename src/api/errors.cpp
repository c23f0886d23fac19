// VurOvareGetErrorText: the text of a code and, for the session whose compile
// failed with that code, the failing statement after a line feed.
#include <cstring>

#include "api/sessions.h"
#include "ruvize_error_codes.h"
#include "platform/string_table.h"
#include "ruvize32.h"

namespace {

constexpr char ContextSeparator = '\n';

}  // namespace

extern "C" RUVIZE32_API short RUVIZE32_CALL VurOvareGetErrorText(short session, short code,
                                                                 short bufSize, char* buf) {
  if (buf == nullptr) return 0;
  if (bufSize < 1) return 1;  // no room even for the terminator
  if (LoadErrorString(code, buf, bufSize) == 0) LoadErrorString(0, buf, bufSize);

  // The failure to claim a slot left nothing in any slot.
  if (code == ErrNoFreeSession) return 1;
  const char* context = SessionErrorContext(session, code);
  if (context == nullptr || context[0] == '\0') return 1;

  // The text is never cut for the context; the context is cut to what fits.
  std::size_t length = std::strlen(buf);
  std::size_t capacity = static_cast<std::size_t>(bufSize) - 1;
  if (length + 1 > capacity) return 1;
  buf[length++] = ContextSeparator;
  for (const char* c = context; *c != '\0' && length < capacity; ++c) buf[length++] = *c;
  buf[length] = '\0';
  return 1;
}
