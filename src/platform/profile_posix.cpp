// The INI file is read whole for every call and, for a write, rebuilt line by
// line: only the line of the key changes (or is added or removed), every other
// byte is copied as it was. Lines end in LF or CR LF; new lines take the line
// end of the file's first line (CR LF in a new file). Blanks and tabs around
// names and values are not part of them; a value with blanks at its ends, or
// one that is itself quoted, is written in double quotes, which reading
// removes.
#include "platform/profile.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "common/char_class.h"
#include "platform/files.h"
#include "platform/heap.h"
#include "platform/profile_rules.h"
#include "platform/rewrite_file.h"

namespace {

constexpr char NewFileLineEnd[] = "\r\n";

struct Text {
  const char* start = nullptr;
  std::size_t length = 0;
};

// A growing heap buffer; once an allocation fails it stays failed.
struct Buffer {
  char* data = nullptr;
  std::size_t size = 0;
  std::size_t room = 0;
  bool failed = false;
};

bool Reserve(Buffer* b, std::size_t more) {
  if (b->failed) return false;
  if (b->size + more <= b->room) return true;
  std::size_t room = b->room == 0 ? 4096 : b->room;
  while (room < b->size + more) room *= 2;
  auto* grown = static_cast<char*>(HeapReallocate(b->data, room));
  if (grown == nullptr) {
    b->failed = true;
    return false;
  }
  b->data = grown;
  b->room = room;
  return true;
}

void Append(Buffer* b, const char* text, std::size_t length) {
  if (length == 0 || !Reserve(b, length)) return;
  std::memcpy(b->data + b->size, text, length);
  b->size += length;
}

void Append(Buffer* b, Text text) { Append(b, text.start, text.length); }
void Append(Buffer* b, const char* text) { Append(b, text, std::strlen(text)); }

void InsertAt(Buffer* b, std::size_t at, const Buffer& piece) {
  if (piece.failed) b->failed = true;
  if (piece.size == 0 || !Reserve(b, piece.size)) return;
  std::memmove(b->data + at + piece.size, b->data + at, b->size - at);
  std::memcpy(b->data + at, piece.data, piece.size);
  b->size += piece.size;
}

void Release(Buffer* b) {
  HeapRelease(b->data);
  *b = Buffer{};
}

enum class Load { Read, Missing, Failed, NoMemory };

// The file's bytes; a file that does not exist is no failure, one that
// exists but cannot be read (a directory, no permission) is.
Load LoadFile(const char* path, Buffer* contents) {
  struct stat info {};
  if (stat(path, &info) != 0) return errno == ENOENT ? Load::Missing : Load::Failed;
  std::FILE* file = OpenRegularFile(path, "rb");
  if (file == nullptr) return Load::Failed;
  while (Reserve(contents, 4096)) {
    std::size_t got = std::fread(contents->data + contents->size, 1, 4096, file);
    contents->size += got;
    if (got < 4096) break;
  }
  bool unreadable = std::ferror(file) != 0;
  bool noMemory = contents->failed;
  std::fclose(file);
  if (!unreadable && !noMemory) return Load::Read;
  Release(contents);
  return noMemory ? Load::NoMemory : Load::Failed;
}

Text Trim(Text t) {
  while (t.length > 0 && IsBlank(t.start[0])) ++t.start, --t.length;
  while (t.length > 0 && IsBlank(t.start[t.length - 1])) --t.length;
  return t;
}

bool Quoted(Text t) { return t.length >= 2 && t.start[0] == '"' && t.start[t.length - 1] == '"'; }

// One line: its text, and its text with the line end.
struct Line {
  Text text;
  Text whole;
};

bool NextLine(const Buffer& contents, std::size_t* offset, Line* line) {
  if (*offset >= contents.size) return false;
  const char* start = contents.data + *offset;
  std::size_t rest = contents.size - *offset;
  auto* feed = static_cast<const char*>(std::memchr(start, '\n', rest));
  std::size_t whole = feed == nullptr ? rest : static_cast<std::size_t>(feed - start) + 1;
  std::size_t length = feed == nullptr ? rest : whole - 1;
  if (length > 0 && start[length - 1] == '\r') --length;
  line->text = {start, length};
  line->whole = {start, whole};
  *offset += whole;
  return true;
}

enum class LineKind { Other, Section, Key };

struct ParsedLine {
  LineKind kind = LineKind::Other;
  Text name;
  Text value;
};

ParsedLine ParseLine(Text line) {
  ParsedLine parsed;
  Text t = Trim(line);
  if (t.length == 0 || std::memchr(t.start, '\0', t.length) != nullptr || t.start[0] == ';') {
    return parsed;
  }
  if (t.start[0] == '[') {
    auto* close = static_cast<const char*>(std::memchr(t.start, ']', t.length));
    std::size_t end = close == nullptr ? t.length : static_cast<std::size_t>(close - t.start);
    parsed.kind = LineKind::Section;
    parsed.name = Trim({t.start + 1, end - 1});
    return parsed;
  }
  auto* equals = static_cast<const char*>(std::memchr(t.start, '=', t.length));
  if (equals == nullptr) return parsed;
  std::size_t keyLength = static_cast<std::size_t>(equals - t.start);
  parsed.name = Trim({t.start, keyLength});
  if (parsed.name.length == 0) return parsed;
  parsed.kind = LineKind::Key;
  parsed.value = Trim({equals + 1, t.length - keyLength - 1});
  if (Quoted(parsed.value)) parsed.value = {parsed.value.start + 1, parsed.value.length - 2};
  return parsed;
}

bool SameName(Text name, const char* wanted) {
  std::size_t i = 0;
  for (; i < name.length; ++i) {
    if (wanted[i] == '\0' || ToUpper(name.start[i]) != ToUpper(wanted[i])) return false;
  }
  return wanted[i] == '\0';
}

// Walks the lines; visit(line, parsed, inSection) is told whether the line
// lies in the first section named section (its header line excluded).
template <typename Visit>
void WalkLines(const Buffer& contents, const char* section, Visit visit) {
  bool seen = false;
  bool inSection = false;
  std::size_t offset = 0;
  Line line;
  while (NextLine(contents, &offset, &line)) {
    ParsedLine parsed = ParseLine(line.text);
    if (parsed.kind == LineKind::Section) {
      inSection = !seen && SameName(parsed.name, section);
      seen = seen || inSection;
    }
    visit(line, parsed, inSection && parsed.kind != LineKind::Section);
  }
}

uint32_t CopyCut(char* buffer, uint32_t size, Text text) {
  std::size_t length = text.length < size ? text.length : size - 1;
  std::memcpy(buffer, text.start, length);
  buffer[length] = '\0';
  return static_cast<uint32_t>(length);
}

uint32_t ListKeys(const Buffer& contents, const char* section, char* buffer, uint32_t size) {
  uint32_t used = 0;
  bool full = false;
  WalkLines(contents, section, [&](const Line&, const ParsedLine& parsed, bool inSection) {
    if (!inSection || parsed.kind != LineKind::Key || full) return;
    // Room for the name, its NUL and the list's final NUL.
    if (parsed.name.length + 2 > size - used) {
      full = true;
      return;
    }
    std::memcpy(buffer + used, parsed.name.start, parsed.name.length);
    used += static_cast<uint32_t>(parsed.name.length);
    buffer[used++] = '\0';
  });
  buffer[used] = '\0';
  return used;
}

bool FindValue(const Buffer& contents, const char* section, const char* key, Text* value) {
  bool found = false;
  WalkLines(contents, section, [&](const Line&, const ParsedLine& parsed, bool inSection) {
    if (found || !inSection || parsed.kind != LineKind::Key || !SameName(parsed.name, key)) return;
    *value = parsed.value;
    found = true;
  });
  return found;
}

void AppendKeyLine(Buffer* out, const char* key, const char* value) {
  Append(out, key);
  Append(out, "=");
  bool quote = ProfileValueNeedsQuotes(value);
  if (quote) Append(out, "\"");
  Append(out, value);
  if (quote) Append(out, "\"");
}

Text LineEndOf(Line line) {
  return {line.text.start + line.text.length, line.whole.length - line.text.length};
}

const char* FileLineEnd(const Buffer& contents) {
  std::size_t offset = 0;
  Line line;
  if (NextLine(contents, &offset, &line) && line.whole.length > line.text.length) {
    return line.whole.length - line.text.length == 2 ? "\r\n" : "\n";
  }
  return NewFileLineEnd;
}

// What must follow the line before another line can: nothing after a line
// feed, only the feed after a carriage return that ends the file (else the
// next line would run on in the same line), the file's line end otherwise.
const char* MissingLineEnd(const Line& line, const char* lineEnd) {
  if (line.whole.length > line.text.length) {
    return line.whole.start[line.whole.length - 1] == '\n' ? "" : "\n";
  }
  return lineEnd;
}

// The file with the key set (value) or removed (null value).
void Rebuild(const Buffer& old, const char* section, const char* key, const char* value,
             Buffer* out) {
  const char* lineEnd = FileLineEnd(old);
  bool sectionSeen = false;
  bool done = false;
  std::size_t insertAt = 0;       // after the section's last line that is not blank
  const char* insertEnd = "";     // what that line lacks of a line end (the file's last)
  bool lastLineBlank = true;
  const char* lastMissingEnd = "";
  auto insertPending = [&]() {
    if (!sectionSeen || done || value == nullptr) return;
    Buffer piece;
    Append(&piece, insertEnd);
    AppendKeyLine(&piece, key, value);
    Append(&piece, lineEnd);
    InsertAt(out, insertAt, piece);
    Release(&piece);
    done = true;
  };
  WalkLines(old, section, [&](const Line& line, const ParsedLine& parsed, bool inSection) {
    if (parsed.kind == LineKind::Section) insertPending();
    bool header = parsed.kind == LineKind::Section && !sectionSeen && SameName(parsed.name, section);
    lastLineBlank = Trim(line.text).length == 0;
    lastMissingEnd = MissingLineEnd(line, lineEnd);
    if (inSection && parsed.kind == LineKind::Key && SameName(parsed.name, key)) {
      if (value == nullptr) return;  // deleted
      if (!done) {
        AppendKeyLine(out, key, value);
        Append(out, LineEndOf(line));
        done = true;
        insertAt = out->size;
        insertEnd = lastMissingEnd;
        return;
      }
    }
    Append(out, line.whole);
    if (header || (inSection && !lastLineBlank)) {
      sectionSeen = true;
      insertAt = out->size;
      insertEnd = lastMissingEnd;
    }
  });
  insertPending();
  if (done || value == nullptr) return;
  if (old.size > 0) {
    Append(out, lastMissingEnd);
    if (!lastLineBlank) Append(out, lineEnd);
  }
  Append(out, "[");
  Append(out, section);
  Append(out, "]");
  Append(out, lineEnd);
  AppendKeyLine(out, key, value);
  Append(out, lineEnd);
}

}  // namespace

uint32_t GetProfileText(const char* section, const char* key, const char* defaultText,
                        char* buffer, uint32_t size, const char* file, bool* outOfMemory) {
  if (outOfMemory != nullptr) *outOfMemory = false;
  if (buffer == nullptr || size == 0) return 0;
  Buffer contents;
  Load load = file != nullptr && file[0] != '\0' && section != nullptr ? LoadFile(file, &contents)
                                                                        : Load::Missing;
  if (outOfMemory != nullptr) *outOfMemory = load == Load::NoMemory;
  bool read = load == Load::Read;
  uint32_t copied;
  Text value;
  if (key == nullptr) {
    copied = read ? ListKeys(contents, section, buffer, size) : 0;
    buffer[copied] = '\0';
  } else if (read && FindValue(contents, section, key, &value)) {
    copied = CopyCut(buffer, size, value);
  } else {
    const char* fallback = defaultText == nullptr ? "" : defaultText;
    copied = CopyCut(buffer, size, {fallback, std::strlen(fallback)});
  }
  Release(&contents);
  return copied;
}

int WriteProfileText(const char* section, const char* key, const char* value, const char* file) {
  if (file == nullptr || file[0] == '\0' || section == nullptr || key == nullptr ||
      !ProfileWritable(section, key, value)) {
    return 0;
  }
  Buffer old;
  Load load = LoadFile(file, &old);
  if (load == Load::Failed || load == Load::NoMemory) return 0;
  if (load == Load::Missing && value == nullptr) return 1;
  Buffer rebuilt;
  Rebuild(old, section, key, value, &rebuilt);
  int result = 0;
  if (!rebuilt.failed) {
    bool unchanged = load == Load::Read && rebuilt.size == old.size &&
                     (old.size == 0 || std::memcmp(rebuilt.data, old.data, old.size) == 0);
    result = unchanged ? 1 : RewriteFile(file, rebuilt.data, rebuilt.size);
  }
  Release(&old);
  Release(&rebuilt);
  return result;
}
