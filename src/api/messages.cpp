// LookUpMessage: the transformation's error code looked up in a message file
// of lines "number text".
#include <cstdio>
#include <cstring>

#include "api/transformation_ops.h"
#include "common/char_class.h"
#include "platform/files.h"
#include "reading/fields.h"

namespace {

// "Felkod = " with the sign and the last six digits of the code.
void ComposeCodeMessage(int32_t code, char* message) {
  long long magnitude = code < 0 ? -static_cast<long long>(code) : code;
  std::snprintf(message, MessageTextMax + 1, "Felkod = %s%06lld", code < 0 ? "-" : "",
                magnitude % 1000000);
}

const char* SkipNumber(const char* c) {
  while (IsSpace(*c)) ++c;
  if (*c == '+' || *c == '-') ++c;
  while (IsDigit(*c)) ++c;
  return c;
}

}  // namespace

const char* LookUpMessage(Transformation* t, const char* messageFile) {
  char* message = t->messageText;
  message[0] = '\0';
  std::FILE* file = t->errorCode < 0 || messageFile == nullptr
                        ? nullptr
                        : OpenRegularFile(messageFile, "r");
  if (file == nullptr) {
    ComposeCodeMessage(t->errorCode, message);
    return message;
  }
  // Pieces of at most 79 characters; a longer line gives several pieces.
  bool found = false;
  while (!found && std::fgets(message, MessageTextMax, file) != nullptr) {
    if (ConvertInteger(message) != t->errorCode) continue;
    const char* rest = SkipNumber(message);
    while (IsSpace(*rest)) ++rest;
    std::memmove(message, rest, std::strlen(rest) + 1);
    if (char* lineEnd = std::strchr(message, '\n')) *lineEnd = '\0';
    found = true;
  }
  std::fclose(file);
  // Without a line of its own the code gets its number, never the text of
  // whatever piece was read last.
  if (!found) ComposeCodeMessage(t->errorCode, message);
  return message;
}
