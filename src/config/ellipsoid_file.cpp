// The ellipsoid file's lines: what the reader accepts is wider than what the
// writer produces, so that hand-edited files can be read.
#include <algorithm>
#include <cstdarg>
#include <cstring>

#include "common/char_class.h"
#include "common/text_copy.h"
#include "config/ellipsoid_catalogue.h"
#include "platform/text_compare.h"

namespace {

// Longest piece of the file taken as one line.
constexpr int LinePieceMax = 99;


void TrimEnd(char* text) {
  std::size_t length = std::strlen(text);
  while (length > 0 && IsSpace(text[length - 1])) --length;
  text[length] = '\0';
}

// The next run of characters other than blank and line feed, or null.
const char* NextField(char** at, std::size_t* length) {
  char* c = *at;
  while (*c == ' ' || *c == '\n') ++c;
  if (*c == '\0') return nullptr;
  const char* field = c;
  while (*c != '\0' && *c != ' ' && *c != '\n') ++c;
  *length = static_cast<std::size_t>(c - field);
  *at = c;
  return field;
}

void ReadGroupLine(const char* line, char* group) {
  const char* start = line + 2;
  while (IsSpace(*start)) ++start;
  CopyCut(group, EllipsoidGroupSize, start);
  // Trimmed after the cut, which may end in white space that the group line
  // of a rewrite would lose.
  TrimEnd(group);
  if (group[0] == '\0') std::strcpy(group, " ");
}

// Whether the entry's line, as the writer lays it out, would read as cut by
// a comment: its first '/' opens "/*". Cutting a field can remove the '/'
// that kept a later "/*" from counting.
bool WrittenLineOpensComment(const EllipsoidEntry& entry) {
  for (const char* field : {entry.name, entry.axis, entry.inverseFlattening}) {
    const char* slash = std::strchr(field, '/');
    if (slash != nullptr) return slash[1] == '*';
  }
  return false;
}

// An entry line: name, axis and inverse flattening; false when it has fewer
// than three fields, or when its rewrite would not read back as the same
// entry (see below).
bool ReadEntryLine(char* line, EllipsoidEntry* entry) {
  char* slash = std::strchr(line, '/');
  if (slash != nullptr && slash[1] == '*') *slash = '\0';
  TrimEnd(line);
  char* at = line;
  std::size_t length[3];
  const char* field[3];
  for (int i = 0; i < 3; ++i) {
    field[i] = NextField(&at, &length[i]);
    if (field[i] == nullptr) return false;
  }
  CopyCut(entry->name, EllipsoidNameSize, field[0], length[0]);
  CopyCut(entry->axis, EllipsoidNumberSize, field[1], length[1]);
  CopyCut(entry->inverseFlattening, EllipsoidNumberSize, field[2], length[2]);
  // It ends the line when written back, where white space would be lost.
  TrimEnd(entry->inverseFlattening);
  return entry->inverseFlattening[0] != '\0' && !WrittenLineOpensComment(*entry);
}

// Counts what is laid out, and writes it where there is a text to write to.
struct LineSink {
  char* text;
  std::size_t size;
  std::size_t used;
};

void Put(LineSink* sink, const char* format, ...) {
  std::va_list arguments;
  va_start(arguments, format);
  char* at = sink->text != nullptr ? sink->text + sink->used : nullptr;
  std::size_t room = sink->text != nullptr ? sink->size - sink->used : 0;
  int length = std::vsnprintf(at, room, format, arguments);
  va_end(arguments);
  if (length > 0) sink->used += static_cast<std::size_t>(length);
}

}  // namespace

bool ReadEllipsoidLines(std::FILE* file, EllipsoidCatalogue* catalogue) {
  char line[LinePieceMax + 1];
  EllipsoidEntry entry{};  // group empty until the first group line
  while (std::fgets(line, sizeof line, file) != nullptr) {
    if (line[0] == '/' && line[1] == '*') {
      ReadGroupLine(line, entry.group);
    } else if (ReadEntryLine(line, &entry) && !AppendEllipsoidEntry(catalogue, entry)) {
      return false;
    }
  }
  return true;
}

std::size_t LayOutEllipsoidLines(const EllipsoidCatalogue& catalogue, char* text,
                                 std::size_t size) {
  int nameWidth = 0;
  int axisWidth = 0;
  for (int32_t i = 0; i < catalogue.count; ++i) {
    nameWidth = std::max(nameWidth, static_cast<int>(std::strlen(catalogue.entries[i].name)));
    axisWidth = std::max(axisWidth, static_cast<int>(std::strlen(catalogue.entries[i].axis)));
  }
  LineSink sink{text, size, 0};
  const char* group = nullptr;
  for (int32_t i = 0; i < catalogue.count; ++i) {
    const EllipsoidEntry& e = catalogue.entries[i];
    if (group == nullptr || CompareText(e.group, group) != 0) {
      Put(&sink, "/* %s\r\n", e.group);
      group = e.group;
    }
    Put(&sink, "%-*s %-*s %s\r\n", nameWidth, e.name, axisWidth, e.axis, e.inverseFlattening);
  }
  return sink.used;
}
