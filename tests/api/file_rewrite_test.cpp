// ruvize::FileRewrite on every platform: the file appears whole under its
// name when committed, and not at all, or as it was, when not.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ruvize.hpp"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

std::size_t FilesIn(const TempDir& dir) {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir.path())) ++count;
  return count;
}

TEST(FileRewrite, AFileAppearsOrIsReplacedWhenCommittedAndNotBefore) {
  TempDir dir;
  const std::string target = dir.File("file.txt");
  std::string before;  // what the name shows until the commit: nothing, then the first
  for (const char* text : {"first\n", "second\n"}) {
    ruvize::FileRewrite file;
    ASSERT_TRUE(file.Open(target));
    EXPECT_NE(file.TemporaryPath()[0], '\0');
    ASSERT_TRUE(file.Write(text));
    EXPECT_EQ(fs::exists(target) ? dir.Read("file.txt") : std::string(), before);
    ASSERT_TRUE(file.Commit());
    EXPECT_STREQ(file.TemporaryPath(), "");
    EXPECT_EQ(dir.Read("file.txt"), text);
    EXPECT_EQ(FilesIn(dir), 1u);
    before = text;
  }
}

TEST(FileRewrite, AnUncommittedRewriteLeavesTheFileAsItWas) {
  TempDir dir;
  const std::string target = dir.Write("kept.txt", "kept\n");
  {
    ruvize::FileRewrite file;
    ASSERT_TRUE(file.Open(target) && file.Write("lost\n"));
  }
  EXPECT_EQ(dir.Read("kept.txt"), "kept\n");
  EXPECT_EQ(FilesIn(dir), 1u);
}

TEST(FileRewrite, ATargetInAMissingDirectoryIsRefused) {
  TempDir dir;
  ruvize::FileRewrite file;
  EXPECT_FALSE(file.Open(dir.File("missing/new.txt")));
  EXPECT_FALSE(file.Write("text"));
  EXPECT_FALSE(file.Commit());
  EXPECT_FALSE(fs::exists(dir.File("missing")));
}

}  // namespace
