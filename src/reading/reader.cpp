#include "reading/reader.h"

#include <cstring>

#include "platform/heap.h"

bool LoadDescriptionText(std::FILE* file, DescriptionText* text) {
  text->buffer = nullptr;
  text->length = 0;
  long size = -1;
  if (std::fseek(file, 0, SEEK_END) == 0) size = std::ftell(file);
  if (size < 0 || std::fseek(file, 0, SEEK_SET) != 0) {
    std::fclose(file);
    return false;
  }
  auto length = static_cast<std::size_t>(size);
  auto* buffer = static_cast<char*>(HeapAllocate(length + 1));
  if (buffer == nullptr) {
    std::fclose(file);
    return false;
  }
  // A file that shrank meanwhile is taken as far as it still goes.
  text->length = std::fread(buffer, 1, length, file);
  text->buffer = buffer;
  std::fclose(file);
  return true;
}

bool LoadDescriptionStream(std::FILE* file, DescriptionText* text) {
  text->buffer = nullptr;
  text->length = 0;
  std::size_t room = 0;
  for (;;) {
    if (room - text->length < 2) {
      room = room == 0 ? 4096 : 2 * room;
      auto* grown = static_cast<char*>(HeapReallocate(text->buffer, room));
      if (grown == nullptr) {
        HeapRelease(text->buffer);
        text->buffer = nullptr;
        std::fclose(file);
        return false;
      }
      text->buffer = grown;
    }
    // One byte stays free for the terminator the compaction may add.
    const std::size_t got = std::fread(text->buffer + text->length, 1, room - text->length - 1, file);
    text->length += got;
    if (got == 0) break;
  }
  std::fclose(file);
  return true;
}

std::size_t StripComments(char* buffer, std::size_t length) {
  std::size_t write = 0;
  std::size_t read = 0;
  while (read < length) {
    if (buffer[read] == '/' && read + 1 < length && buffer[read + 1] == '*') {
      read += 2;
      while (read < length && buffer[read] != '\n' && buffer[read] != '\r') ++read;
      continue;
    }
    buffer[write++] = buffer[read++];
  }
  return write;
}

static bool IsFieldSeparator(char c) {
  return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f';
}

int64_t StatementLine(const char* text, std::size_t length, int32_t index) {
  int64_t line = 1;
  int32_t statement = 0;
  bool started = false;
  for (std::size_t i = 0; i < length; ++i) {
    const char c = text[i];
    if (c == '/' && i + 1 < length && text[i + 1] == '*') {
      while (i + 1 < length && text[i + 1] != '\n' && text[i + 1] != '\r') ++i;
    } else if (c == '\n' || (c == '\r' && (i + 1 >= length || text[i + 1] != '\n'))) {
      ++line;
    } else if (c == '/') {
      // An empty statement is none: the compacted text has no room for it.
      if (started) ++statement;
      started = false;
    } else if (!IsFieldSeparator(c) && !started) {
      if (statement == index) return line;
      started = true;
    }
  }
  return 0;
}

std::size_t SplitStatements(char* buffer, std::size_t length, std::size_t* addedStop) {
  std::size_t write = 0;
  std::size_t statementStart = 0;  // where the statement being written began
  bool inField = false;
  for (std::size_t read = 0; read < length; ++read) {
    char c = buffer[read];
    if (IsFieldSeparator(c)) {
      if (inField) buffer[write++] = ' ';
      inField = false;
    } else if (c == '/') {
      if (inField) {
        buffer[write++] = '\0';
      } else if (write > statementStart) {
        buffer[write - 1] = '\0';  // the blank before the slash
      }
      inField = false;
      statementStart = write;
    } else {
      buffer[write++] = c;
      inField = true;
    }
  }
  if (write > statementStart) {
    if (buffer[write - 1] == ' ') {
      buffer[write - 1] = '\0';
    } else {
      buffer[write++] = '\0';  // the one byte of room after the text
    }
  }
  if (write == 0) buffer[write++] = '\0';
  if (length >= write + 5) {
    if (addedStop != nullptr) *addedStop = write;
    std::memcpy(buffer + write, "STOP", 5);
    write += 5;
  }
  return write;
}
