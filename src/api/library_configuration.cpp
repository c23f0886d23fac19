// ruvize::SearchDirectories: where the file search looks, for messages that
// say so.
#include "config/config_file.h"
#include "config/search_directories.h"
#include "platform/paths.h"
#include "ruvize.hpp"

namespace ruvize {

std::vector<std::string> SearchDirectories() {
  std::vector<std::string> directories;
  const std::string config = ConfigurationFile();
  if (config.empty()) return directories;
  auto add = [](const char* directory, void* list) {
    static_cast<std::vector<std::string>*>(list)->emplace_back(directory);
    return false;
  };
  if (!VisitSearchDirectories(config.c_str(), add, &directories)) return {};
  const std::size_t separator = config.find_last_of(PathSeparator);
  directories.push_back(config.substr(0, separator == 0 ? 1 : separator));
  return directories;
}

}  // namespace ruvize
