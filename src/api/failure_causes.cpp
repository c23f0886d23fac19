// Why a registration or a catalogue change failed, told from what the library
// knows of its limits and its files: the codes alone cannot say which name was
// too long or whose rights were missing.
#include <cstdio>

#include "ruvize_error_codes.h"
#include "config/ellipsoid_catalogue.h"
#include "config/system_names.h"
#include "platform/file_access.h"
#include "platform/paths.h"
#include "ruvize.hpp"
#include "ruvize_tool_support.hpp"

namespace ruvize {

namespace {

// The characters a buffer of size holds, in words.
std::string Characters(int size) {
  char text[32];
  std::snprintf(text, sizeof text, "%d characters", size - 1);
  return text;
}

std::string TooLong(const char* what, const std::string& text, int size, QuoteText quote) {
  return std::string(what) + " " + quote(text) + " is longer than the " + Characters(size) +
         " it may hold";
}

std::string ControlCharacter(const std::string& name) {
  for (char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) {
      char text[8];
      std::snprintf(text, sizeof text, "\\x%02X", byte);
      return text;
    }
  }
  return {};
}

// What the registry cannot keep of a name so that its listing finds the pair
// again: a key of VUROVARE.INI holds no '=' and no line end, a line that
// begins with '[' or ';' is no key, and the readable name is the name with
// its white space tidied.
std::string NameProblem(const std::string& name, QuoteText quote) {
  const std::string what = "the system name " + quote(name);
  if (name.find_first_not_of(' ') == std::string::npos) return "a system name may not be empty";
  if (const std::string control = ControlCharacter(name); !control.empty()) {
    return what + " holds a control character (" + control +
           "), which the registry turns into a blank or cannot keep at all";
  }
  if (name.front() == ' ' || name.back() == ' ') {
    return what + " begins or ends with a blank, which the registry does not keep";
  }
  if (name.find('=') != std::string::npos) {
    return what + " holds '=', which would end the key it is kept under";
  }
  if (name.front() == '[' || name.front() == ';') {
    return what + " begins with '" + name.front() + "', which would make its line of " +
           "VUROVARE.INI a " + (name.front() == '[' ? "section heading" : "comment");
  }
  char room[SystemNameSize];
  if (!NormalName(name.c_str(), SystemNameSize, room) ||
      !CompactName(name.c_str(), SystemNameSize, room)) {
    return TooLong("the system name", name, SystemNameSize, quote);
  }
  return {};
}

bool Fits(const std::string& text, int size) {
  std::string room(static_cast<std::size_t>(size), '\0');
  return NormalName(text.c_str(), size, room.data()) != 0;
}

}  // namespace

std::string RegistryPairProblem(const std::string& source, const std::string& target,
                                QuoteText quote) {
  for (const std::string* name : {&source, &target}) {
    if (std::string problem = NameProblem(*name, quote); !problem.empty()) return problem;
  }
  char key[TransKeySize];
  if (!TransKey(source.c_str(), target.c_str(), key)) {
    return "the pair's key (both names without blanks, joined by '->') is longer than the " +
           Characters(TransKeySize) + " it may hold";
  }
  return {};
}

std::string RegistryFailureCause(int32_t code, const std::string& source,
                                 const std::string& target, QuoteText quote) {
  if (code != ErrConfigNotWritable) return {};
  if (std::string problem = RegistryPairProblem(source, target, quote); !problem.empty()) {
    return problem;
  }
  const std::string config = ConfigurationFile();
  if (config.empty()) return {};
  if (FileExists(config.c_str()) && !MayWrite(config.c_str())) {
    return "this user may not write " + config;
  }
  const std::string directory = config.substr(0, config.find_last_of(PathSeparator));
  if (!MayWrite(directory.c_str())) {
    return "this user may not change the directory of " + config +
           ", and the file is only ever replaced whole";
  }
  return {};
}

std::string CatalogueFailureCause(int32_t code, const std::string& group, const std::string& name,
                                  const std::string& axis, const std::string& inverseFlattening,
                                  QuoteText quote) {
  if (code == ErrEllipsoidFileUnreadable) {
    const std::string cause = UnreadableFileCause(EllipsoidFile(), false);
    if (!cause.empty()) return "the ellipsoid file cannot be read: " + cause;
    return "the ellipsoid file cannot be read, or this user may not write it or its directory";
  }
  if (code != ErrNullText) return {};
  if (!Fits(group, EllipsoidGroupSize)) return TooLong("the group", group, EllipsoidGroupSize, quote);
  if (!Fits(name, EllipsoidNameSize)) return TooLong("the name", name, EllipsoidNameSize, quote);
  if (!Fits(axis, EllipsoidNumberSize)) {
    return TooLong("the semi-major axis", axis, EllipsoidNumberSize, quote);
  }
  if (!Fits(inverseFlattening, EllipsoidNumberSize)) {
    return TooLong("the inverse flattening", inverseFlattening, EllipsoidNumberSize, quote);
  }
  return "a text would not read back from the file as written (a blank or '/*' inside it)";
}

}  // namespace ruvize
