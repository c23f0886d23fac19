// ruvize::FileRewrite on Linux: the new file as the file was (its mode, a link
// to it) or as a new file would be, a pipe written and never replaced, and a
// write that fails part-way.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "ruvize.hpp"
#include "support/file_size_limit.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

mode_t ModeOf(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(stat(path.c_str(), &info), 0) << path;
  return info.st_mode & 07777;
}

TEST(FileRewrite, ANewFileAppearsWhenCommittedWithTheModeTheUmaskLeaves) {
  TempDir dir;
  const std::string target = dir.File("new.txt");
  const mode_t previous = umask(027);
  ruvize::FileRewrite file;
  ASSERT_TRUE(file.Open(target)) << std::strerror(errno);
  const std::string temporary = file.TemporaryPath();
  EXPECT_EQ(temporary.substr(0, target.size() + 9), target + ".rewrite-");
  ASSERT_TRUE(file.Write("first ") && file.Write("second\n"));
  EXPECT_FALSE(fs::exists(target));
  ASSERT_TRUE(file.Commit()) << std::strerror(errno);
  umask(previous);
  EXPECT_EQ(dir.Read("new.txt"), "first second\n");
  EXPECT_EQ(ModeOf(target), 0640u);
  EXPECT_FALSE(fs::exists(temporary));
}

TEST(FileRewrite, AFileKeepsItsModeAndALinkToItStays) {
  TempDir dir;
  const std::string file = dir.Write("file.txt", "old\n");
  ASSERT_EQ(chmod(file.c_str(), 0604), 0);
  const std::string link = dir.File("link.txt");
  fs::create_symlink(file, link);
  ruvize::FileRewrite rewrite;
  ASSERT_TRUE(rewrite.Open(link));
  const std::string temporary = rewrite.TemporaryPath();
  EXPECT_EQ(temporary.substr(0, file.size() + 9), file + ".rewrite-");
  ASSERT_TRUE(rewrite.Write("new\n") && rewrite.Commit());
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(dir.Read("file.txt"), "new\n");
  EXPECT_EQ(ModeOf(file), 0604u);
  EXPECT_FALSE(fs::exists(temporary));
}

// Failing part-way as on a full disk: nothing more is written, the file
// stays as it was and no temporary file beside it.
TEST(FileRewrite, AWriteFailingPartWayLeavesTheFileAsItWas) {
  TempDir dir;
  const std::string target = dir.Write("kept.txt", "kept\n");
  ruvize::FileRewrite file;
  ASSERT_TRUE(file.Open(target));
  const std::string temporary = file.TemporaryPath();
  {
    FileSizeLimit limit(10);
    ASSERT_TRUE(limit.active());
    EXPECT_FALSE(file.Write(std::string(100, 'x')));
    EXPECT_EQ(errno, EFBIG);
  }
  EXPECT_FALSE(file.Write("more\n"));
  EXPECT_FALSE(file.Commit());
  EXPECT_EQ(errno, EFBIG);
  EXPECT_EQ(dir.Read("kept.txt"), "kept\n");
  EXPECT_FALSE(fs::exists(temporary));
}

TEST(FileRewrite, APipeIsWrittenIntoAndStaysAPipe) {
  TempDir dir;
  const std::string pipe = dir.File("pipe");
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  ruvize::FileRewrite file;
  ASSERT_TRUE(file.Open(pipe));
  EXPECT_STREQ(file.TemporaryPath(), "");
  ASSERT_TRUE(file.Write("through\n") && file.Commit());
  char text[16] = {};
  EXPECT_EQ(read(reader, text, sizeof text - 1), 8);
  EXPECT_STREQ(text, "through\n");
  close(reader);
  EXPECT_TRUE(fs::is_fifo(pipe));
}

TEST(FileRewrite, ATargetInAMissingDirectoryIsRefusedWithItsReason) {
  TempDir dir;
  ruvize::FileRewrite file;
  EXPECT_FALSE(file.Open(dir.File("missing/new.txt")));
  EXPECT_EQ(errno, ENOENT);
}

}  // namespace
