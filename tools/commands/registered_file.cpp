#include "registered_file.h"

#include <filesystem>

#include "error_report.h"
#include "bare_name_search.h"
#include "text_encoding.h"

namespace fs = std::filesystem;

std::string RegisteredFileName(const std::string& file) {
  std::error_code error;
  if (fs::is_regular_file(file, error)) {
    return fs::absolute(file, error).lexically_normal().string();
  }
  bool bare = file.find('/') == std::string::npos;
  if (bare && !FindInSearchDirectories(file).empty()) return file;
  ReportError(("no description file '" + UserTextToUtf8(file) + "'" +
               (bare ? " in the current directory or the search directories" : ""))
                  .c_str());
  if (bare) PrintSearchDirectories();
  return {};
}
