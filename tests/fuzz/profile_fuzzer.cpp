// Any bytes as an INI file: list and read what it holds, then set one key and
// delete it again. A write must read back as written and leave every other
// key of the section as it was; no read may overrun the buffer it is given.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "common/char_class.h"
#include "platform/profile.h"
#include "scratch.h"

namespace {

constexpr uint32_t Large = 4096;
constexpr std::size_t MostNames = 6;
constexpr char Missing[] = "<missing>";

// Trimmed, and cut at a NUL as the library will see it.
std::string TrimBlanks(std::string text) {
  text = text.c_str();
  std::size_t start = text.find_first_not_of(" \t");
  if (start == std::string::npos) return "";
  return text.substr(start, text.find_last_not_of(" \t") - start + 1);
}

struct Names {
  std::vector<std::string> sections;
  std::vector<std::string> keys;
  std::string lastLine;
};

// Section and key names as they appear in the input, so that reads and writes
// meet the file's own entries rather than random names.
Names NamesIn(const std::string& text) {
  Names names;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string trimmed = TrimBlanks(line);
    if (!trimmed.empty() && trimmed[0] == '[') {
      if (names.sections.size() < MostNames) {
        names.sections.push_back(TrimBlanks(trimmed.substr(1, trimmed.find(']') - 1)));
      }
    } else if (trimmed.find('=') != std::string::npos && names.keys.size() < MostNames) {
      names.keys.push_back(TrimBlanks(trimmed.substr(0, trimmed.find('='))));
    }
    names.lastLine = line.c_str();
    start = end + 1;
  }
  if (names.sections.empty()) names.sections.push_back("Settings");
  if (names.keys.empty()) names.keys.push_back("SystemPath1");
  return names;
}

// As the profile layer matches names: eight-bit letters too.
bool SameName(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (ToUpper(a[i]) != ToUpper(b[i])) return false;
  }
  return true;
}

// A read into a buffer of exactly size bytes, so that ASan sees an overrun.
std::string Read(const std::string& section, const char* key, uint32_t size,
                 const std::string& file) {
  std::vector<char> buffer(size);
  uint32_t length = GetProfileText(section.c_str(), key, Missing, buffer.data(), size,
                                   file.c_str());
  Require(length < size, "a read reports more than its buffer holds");
  if (key != nullptr) {
    Require(buffer[length] == '\0' && std::strlen(buffer.data()) == length,
            "a value is not terminated where its length says");
    return buffer.data();
  }
  Require(buffer[length] == '\0', "a key list is not terminated");
  return std::string(buffer.data(), length);
}

std::vector<std::string> Keys(const std::string& section, const std::string& file) {
  std::string list = Read(section, nullptr, Large, file);
  std::vector<std::string> keys;
  for (std::size_t at = 0; at < list.size(); at += keys.back().size() + 1) {
    keys.push_back(list.c_str() + at);
  }
  return keys;
}

std::vector<std::string> OtherValues(const std::string& section, const std::string& key,
                                     const std::vector<std::string>& keys,
                                     const std::string& file) {
  std::vector<std::string> values;
  for (const std::string& other : keys) {
    if (!SameName(other, key)) values.push_back(Read(section, other.c_str(), Large, file));
  }
  return values;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string file = ScratchFile("VUROVARE.INI");
  WriteScratchFile(file, data, size);
  std::string text(reinterpret_cast<const char*>(data), size);
  Names names = NamesIn(text);
  uint32_t small = size > 0 ? 1 + data[0] % 48 : 1;

  for (const std::string& section : names.sections) {
    Read(section, nullptr, small, file);
    for (const std::string& key : Keys(section, file)) Read(section, key.c_str(), small, file);
  }

  const std::string& section = names.sections[size % names.sections.size()];
  const std::string& key = names.keys[size % names.keys.size()];
  std::string value = names.lastLine.substr(0, 200);
  std::vector<std::string> keys = Keys(section, file);
  std::vector<std::string> before = OtherValues(section, key, keys, file);

  if (WriteProfileText(section.c_str(), key.c_str(), value.c_str(), file.c_str()) != 0) {
    Require(Read(section, key.c_str(), Large, file) == value, "a written value reads back changed");
    Require(OtherValues(section, key, keys, file) == before, "a write changed another key");
  }
  if (WriteProfileText(section.c_str(), key.c_str(), nullptr, file.c_str()) != 0) {
    Require(Read(section, key.c_str(), Large, file) == Missing, "a deleted key is still there");
    Require(OtherValues(section, key, keys, file) == before, "a deletion changed another key");
  }
  return 0;
}
