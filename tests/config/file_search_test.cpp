#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "config/config_file.h"
#include "support/temp_dir.h"

namespace {

// A library directory "lib" with its VUROVARE.INI, and directories a, b, c.
class FileSearch : public ::testing::Test {
 protected:
  void Configure(const std::string& settings) {
    dir_.Write("lib/VUROVARE.INI", "[Settings]\r\n" + settings);
  }
  void Place(const std::vector<std::string>& files) {
    for (const std::string& file : files) dir_.Write(file, "x");
  }
  std::string ConfigPath() const { return dir_.File("lib/VUROVARE.INI"); }
  std::string Find(const std::string& name, int size = FoundFileSize) const {
    std::string result(static_cast<std::size_t>(size), '#');
    result[0] = '\0';
    if (!FindSystemFileFrom(ConfigPath().c_str(), name.c_str(), size, result.data())) {
      return result[0] == '\0' ? "<none>" : "<touched>";
    }
    return result.c_str();
  }
  std::string At(const std::string& relative) const { return dir_.File(relative); }

  TempDir dir_;
};

TEST_F(FileSearch, BareNameIsFoundInTheLibraryDirectoryLast) {
  Place({"lib/FILE.TXT"});
  EXPECT_EQ(Find("FILE.TXT"), At("lib/FILE.TXT"));
  Configure("SystemPath1=" + At("a") + "\r\n");
  EXPECT_EQ(Find("FILE.TXT"), At("lib/FILE.TXT"));
  Place({"a/FILE.TXT"});
  EXPECT_EQ(Find("FILE.TXT"), At("a/FILE.TXT"));
  EXPECT_EQ(Find("OTHER.TXT"), "<none>");  // and the result is untouched
}

TEST_F(FileSearch, SearchKeysAreTakenInSortedOrderWithoutRegardToCase) {
  Place({"a/FILE.TXT", "b/FILE.TXT", "c/FILE.TXT", "d/FILE.TXT"});
  Configure("SystemPath2=" + At("a") + "\r\nSystemPath1=" + At("b") + "\r\n");
  EXPECT_EQ(Find("FILE.TXT"), At("b/FILE.TXT"));
  Configure("SystemPath2=" + At("a") + "\r\nsystempath10=" + At("c") + "\r\n");
  EXPECT_EQ(Find("FILE.TXT"), At("c/FILE.TXT"));
  // "MySystemPath" is no search key; "SYSTEMPATHX" is, and sorts after the digits.
  Configure("MySystemPath=" + At("d") + "\r\nSYSTEMPATHX=" + At("a") + "\r\n");
  EXPECT_EQ(Find("FILE.TXT"), At("a/FILE.TXT"));
  Configure("SYSTEMPATHX=" + At("a") + "\r\nSystemPath=" + At("d") + "\r\n");
  EXPECT_EQ(Find("FILE.TXT"), At("d/FILE.TXT"));
}

TEST_F(FileSearch, DirectoriesThatDoNotExistAreSkippedAndTrailingSeparatorsAreOptional) {
  Place({"b/FILE.TXT"});
  Configure("SystemPath1=" + At("missing") + "\r\nSystemPath2=" + At("b") + PathSeparator + "\r\n");
  EXPECT_EQ(Find("FILE.TXT"), At("b/FILE.TXT"));
  Configure("SystemPath1=" + At("b") + "\r\n");
  EXPECT_EQ(Find("FILE.TXT"), At("b/FILE.TXT"));
}

TEST_F(FileSearch, ExistingAbsoluteNameIsTakenAsItIs) {
  Place({"a/FILE.TXT", "b/FILE.TXT"});
  Configure("SystemPath1=" + At("a") + "\r\n");
  EXPECT_EQ(Find(At("b/FILE.TXT")), At("b/FILE.TXT"));
  EXPECT_EQ(Find(At("c/FILE.TXT")), "<none>");
}

TEST_F(FileSearch, RelativeNameWithSeparatorIsTriedFromTheRootFirst) {
  Place({"a/sub/FILE.TXT", "lib/sub/FILE.TXT"});
  std::string fromRoot = std::filesystem::path(At("a/sub/FILE.TXT")).relative_path().string();
  EXPECT_EQ(Find(fromRoot), At("a/sub/FILE.TXT"));
  Configure("SystemPath1=" + At("a") + "\r\n");
  EXPECT_EQ(Find(NativePath("sub/FILE.TXT")), At("a/sub/FILE.TXT"));
  Configure("");
  EXPECT_EQ(Find(NativePath("sub/FILE.TXT")), At("lib/sub/FILE.TXT"));
}

TEST_F(FileSearch, ResultIsCutAndTerminated) {
  Place({"lib/FILE.TXT"});
  std::string full = At("lib/FILE.TXT");
  EXPECT_EQ(Find("FILE.TXT", 10), full.substr(0, 9));
  EXPECT_EQ(Find("FILE.TXT", 1), "");
}

TEST_F(FileSearch, EmptyNamesAndMissingConfigurationFindNothingButAbsoluteNames) {
  Place({"lib/FILE.TXT"});
  EXPECT_EQ(Find(""), "<none>");  // would otherwise name the library directory itself
  char result[FoundFileSize] = "untouched";
  EXPECT_EQ(FindSystemFileFrom("", "FILE.TXT", FoundFileSize, result), 0);
  EXPECT_STREQ(result, "untouched");
  std::string absolute = At("lib/FILE.TXT");
  EXPECT_EQ(FindSystemFileFrom("", absolute.c_str(), FoundFileSize, result), 1);
  EXPECT_EQ(result, absolute);
}

// A directory standing where the file is expected is found like a file; the
// caller's open then fails.
TEST_F(FileSearch, ADirectoryOfTheNameCountsAsACandidate) {
  std::filesystem::create_directories(At("a/FILE.TXT"));
  Place({"lib/FILE.TXT"});
  Configure("SystemPath1=" + At("a") + "\r\n");
  EXPECT_EQ(Find("FILE.TXT"), At("a/FILE.TXT"));
}

TEST(BuildConfigPath, RefusesBuffersTooSmallForThePath) {
  char buffer[ConfigPathSize] = "untouched";
  if (!BuildConfigPath(ConfigPathSize, buffer)) GTEST_SKIP() << "the test's directory is too long";
  std::string path = buffer;
  EXPECT_EQ(path.substr(path.size() - 13), PathSeparator + std::string("VUROVARE.INI"));
  EXPECT_EQ(BuildConfigPath(static_cast<int>(path.size()), buffer), 0);
  EXPECT_STREQ(buffer, "");
  EXPECT_EQ(BuildConfigPath(static_cast<int>(path.size()) + 1, buffer), 1);
  EXPECT_EQ(path, buffer);
}

}  // namespace
