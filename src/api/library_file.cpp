// ruvize::UseLibraryFile: where a statically linked library takes itself to
// lie, and so which configuration it reads.
#include "config/config_file.h"
#include "platform/module.h"
#include "ruvize.hpp"

namespace ruvize {

bool UseLibraryFile(const std::string& path) {
  OverrideModulePath(path.c_str());
  char configPath[ConfigPathSize];
  return BuildConfigPath(ConfigPathSize, configPath) != 0;
}

}  // namespace ruvize
