#include "search_directories.h"

#include <cstdio>
#include <filesystem>

#include "config/config_file.h"
#include "library_list.h"
#include "platform/profile.h"
#include "ruvize32.h"
#include "text_encoding.h"

namespace fs = std::filesystem;

namespace {

constexpr unsigned SearchValueSize = 200;  // the library reads 199 characters of a directory

}  // namespace

std::vector<std::string> SearchDirectories() {
  char* list = nullptr;
  short code = 0;
  if (!VurOvareGetSystemPathKeyList(&list, &code)) return {};
  std::vector<std::string> texts = TakeList(&list);
  if (texts.empty()) return {};
  const std::string& configPath = texts.front();
  std::vector<std::string> directories;
  std::error_code error;
  for (std::size_t i = 1; i < texts.size(); ++i) {
    char value[SearchValueSize];
    GetProfileText(SettingsSection, texts[i].c_str(), "", value, SearchValueSize,
                   configPath.c_str());
    // A relative directory is taken from the current one; an empty one is the root.
    fs::path directory = value[0] == '\0' ? fs::path("/") : fs::absolute(value, error);
    directories.push_back(directory.lexically_normal().string());
  }
  directories.push_back(fs::path(configPath).lexically_normal().parent_path().string());
  return directories;
}

void PrintSearchDirectories() {
  for (const std::string& directory : SearchDirectories()) {
    std::fprintf(stderr, "  searched: %s\n", UserTextToUtf8(directory).c_str());
  }
}

std::string FindInSearchDirectories(const std::string& name) {
  std::error_code error;
  for (const std::string& directory : SearchDirectories()) {
    fs::path candidate = fs::path(directory) / name;
    if (fs::is_regular_file(candidate, error)) return candidate.string();
  }
  return {};
}
