// Reading the configuration through the profile layer in tests: fixtures,
// values and key lists as strings.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/profile.h"

inline std::string Fixture(const std::string& name) {
  std::ifstream in(std::string(RUVIZE32_TEST_DIR) + "/fixtures/config/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline std::string Read(const std::string& file, const char* section, const char* key,
                        const char* defaultText = "<default>", uint32_t size = 256) {
  std::string buffer(size, '#');
  uint32_t length = GetProfileText(section, key, defaultText, buffer.data(), size, file.c_str());
  EXPECT_EQ(buffer[length], '\0');
  return buffer.substr(0, length);
}

// The key list as one string, names separated by '|'.
inline std::string Keys(const std::string& file, const char* section, uint32_t size = 256) {
  std::string buffer(size, '#');
  GetProfileText(section, nullptr, "", buffer.data(), size, file.c_str());
  std::string keys;
  for (const char* name = buffer.data(); *name != '\0'; name += std::strlen(name) + 1) {
    if (!keys.empty()) keys += '|';
    keys += name;
  }
  return keys;
}

inline std::size_t FilesIn(const std::string& directory) {
  std::size_t count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    (void)entry;
    ++count;
  }
  return count;
}
