#include "bare_name_search.h"

#include <cstdio>
#include <filesystem>

#include "ruvize.hpp"
#include "text_encoding.h"

namespace fs = std::filesystem;

std::vector<std::string> AbsoluteSearchDirectories() {
  std::vector<std::string> directories;
  std::error_code error;
  for (const std::string& value : ruvize::SearchDirectories()) {
    // A relative directory is taken from the current one; an empty one is the root.
    fs::path directory = value.empty() ? fs::path("/") : fs::absolute(value, error);
    directories.push_back(directory.lexically_normal().string());
  }
  return directories;
}

void PrintSearchDirectories() {
  for (const std::string& directory : AbsoluteSearchDirectories()) {
    std::fprintf(stderr, "  searched: %s\n", UserTextToUtf8(directory).c_str());
  }
}

std::string FindInSearchDirectories(const std::string& name) {
  std::error_code error;
  for (const std::string& directory : AbsoluteSearchDirectories()) {
    fs::path candidate = fs::path(directory) / name;
    if (fs::is_regular_file(candidate, error)) return candidate.string();
  }
  return {};
}
