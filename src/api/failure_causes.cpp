// Why a registration or a catalogue change failed, told from what the library
// knows of its limits and its files: the codes alone cannot say which name was
// too long or whose rights were missing.
#include <cstdio>

#include "ruvize_error_codes.h"
#include "config/config_file.h"
#include "config/ellipsoid_catalogue.h"
#include "config/system_names.h"
#include "platform/file_access.h"
#include "platform/paths.h"
#include "ruvize.hpp"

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

bool Fits(const std::string& text, int size) {
  std::string room(static_cast<std::size_t>(size), '\0');
  return NormalName(text.c_str(), size, room.data()) != 0;
}

}  // namespace

std::string ConfigurationFile() {
  char config[ConfigPathSize];
  return BuildConfigPath(ConfigPathSize, config) ? config : "";
}

std::string EllipsoidFile() {
  char path[FoundFileSize];
  return FindEllipsoidFile(path) ? path : "";
}

std::string RegistryFailureCause(int32_t code, const std::string& source,
                                 const std::string& target, QuoteText quote) {
  if (code != ErrConfigNotWritable) return {};
  char name[SystemNameSize];
  char key[TransKeySize];
  for (const std::string* system : {&source, &target}) {
    if (!NormalName(system->c_str(), SystemNameSize, name) ||
        !CompactName(system->c_str(), SystemNameSize, name)) {
      return TooLong("the system name", *system, SystemNameSize, quote);
    }
  }
  if (!TransKey(source.c_str(), target.c_str(), key)) {
    return "the pair's key (both names without blanks, joined by '->') is longer than the " +
           Characters(TransKeySize) + " it may hold";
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
