#include "library_location.h"

#include <filesystem>

#include "error_report.h"
#include "ruvize.hpp"
#include "ruvize_tool_support.hpp"
#include "tool_platform.h"

namespace fs = std::filesystem;

// Installed, the tool is bin/ruvize beside lib/; in the build tree the shared
// library lies beside the tool.
bool ChooseLibraryPath(const std::string& configDirectory) {
  std::string libraryPath;
  std::error_code error;
  if (!configDirectory.empty()) {
    if (!fs::is_directory(configDirectory, error)) {
      ReportError(("the configuration directory '" + configDirectory + "' does not exist").c_str());
      return false;
    }
    libraryPath = (fs::absolute(configDirectory, error) / SharedLibraryName).string();
  } else {
    fs::path tool = ExecutablePath();
    fs::path beside = tool.parent_path() / SharedLibraryName;
    fs::path installed = tool.parent_path().parent_path() / "lib" / SharedLibraryName;
    libraryPath = (fs::exists(beside, error) ? beside : installed).lexically_normal().string();
  }
  if (!ruvize::UseLibraryFile(libraryPath)) {
    ReportError(("the configuration directory of '" + libraryPath +
                 "' is too long a path for the library; use a shorter --config-dir")
                    .c_str());
    return false;
  }
  // The library would read one that is no regular file as no configuration.
  const std::string config = ruvize::ConfigurationFile();
  const auto status = fs::status(config, error);
  if (fs::exists(status) && !fs::is_regular_file(status)) {
    ReportError(("cannot read the configuration " + config + ": " +
                 ruvize::UnreadableFileCause(config, false))
                    .c_str());
    return false;
  }
  return true;
}
