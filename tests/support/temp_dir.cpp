#include "support/temp_dir.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

// A fresh name under the system's temporary directory; create_directory
// reports whether this call made it, so parallel tests never share one.
TempDir::TempDir() {
  static std::random_device seed;
  std::mt19937_64 random(seed());
  std::filesystem::path base = std::filesystem::temp_directory_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    char name[32];
    std::snprintf(name, sizeof name, "ruvize32-%016llx",
                  static_cast<unsigned long long>(random()));
    std::error_code failed;
    if (std::filesystem::create_directory(base / name, failed)) {
      path_ = (base / name).make_preferred().string();
      return;
    }
  }
  std::abort();
}

std::string NativePath(std::string name) {
  for (char& c : name) {
    if (c == '/') c = PathSeparator;
  }
  return name;
}

std::string TempDir::File(const std::string& name) const {
  return path_ + PathSeparator + NativePath(name);
}

TempDir::~TempDir() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string TempDir::Write(const std::string& name, const std::string& contents) const {
  std::string file = File(name);
  std::filesystem::create_directories(std::filesystem::path(file).parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
  return file;
}

std::string TempDir::Read(const std::string& name) const {
  std::ifstream in(File(name), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string TempDir::Deep(std::size_t length) const {
  constexpr std::size_t ComponentMax = 200;  // within every file system's name limit
  std::string name;
  std::size_t full = path_.size();
  while (full < length) {
    const std::size_t room = length - full - 1;  // after the separator
    // Never leave less than one character for the last component.
    const std::size_t part = room > ComponentMax ? std::min(ComponentMax, room - 2) : room;
    if (!name.empty()) name += '/';
    name += std::string(part, 'd');
    full += part + 1;
  }
  std::filesystem::create_directories(File(name));
  return name;
}
