// What every caller relies on, through the Linux layer and through Windows'
// own private-profile functions alike.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "platform/profile.h"
#include "platform/profile_reads.h"
#include "support/temp_dir.h"

namespace {

TEST(GetProfileText, MissingOrUnopenableFilesGiveTheDefault) {
  TempDir dir;
  std::filesystem::create_directory(dir.File("directory.ini"));
  for (const std::string& file : {dir.File("missing.ini"), dir.File("directory.ini"),
                                  std::string()}) {
    EXPECT_EQ(Read(file, "Settings", "Key", "fallback"), "fallback") << file;
    EXPECT_EQ(Keys(file, "Settings"), "") << file;
  }
  EXPECT_EQ(Read(dir.File("missing.ini"), "Settings", "Key", nullptr), "");
}

TEST(GetProfileText, CutsValuesAndDefaultsToTheBuffer) {
  TempDir dir;
  std::string file = dir.Write("a.ini", "[S]\nKey=abcdefgh\n");
  EXPECT_EQ(Read(file, "S", "Key", "", 4), "abc");
  EXPECT_EQ(Read(file, "S", "Key", "", 1), "");
  EXPECT_EQ(Read(file, "S", "Other", "0123456789", 6), "01234");
  char untouched = 'x';
  EXPECT_EQ(GetProfileText("S", "Key", "", &untouched, 0, file.c_str()), 0u);
  EXPECT_EQ(untouched, 'x');
}

TEST(GetProfileText, ListsKeysInFileOrderAndLeavesOffNamesThatDoNotFit) {
  TempDir dir;
  std::string file = dir.Write("VUROVARE.INI", Fixture("rich.ini"));
  EXPECT_EQ(Keys(file, "settings"), "EllipsoidFileName|systempath2|SystemPath1");
  EXPECT_EQ(Keys(file, "Other Section"), "Quoted|Empty|SETTINGS");
  EXPECT_EQ(Keys(file, "Missing"), "");
  // 17 + 1 + 11 + 1 bytes and the final NUL: the third name does not fit.
  EXPECT_EQ(Keys(file, "Settings", 31), "EllipsoidFileName|systempath2");
  EXPECT_EQ(Keys(file, "Settings", 30), "EllipsoidFileName");
  EXPECT_EQ(Keys(file, "Settings", 1), "");
}

// One read of a section serves many keys, each read as GetProfileText reads it.
TEST(ReadProfileSection, ReadsWhatGetProfileTextReads) {
  TempDir dir;
  std::string file = dir.Write("VUROVARE.INI", Fixture("rich.ini"));
  const char* const sections[] = {"settings", "Other Section", "Missing", "Tail"};
  const char* const keys[] = {"EllipsoidFileName", "SYSTEMPATH1", "systempath2", "Quoted",
                              "Empty", "Missing"};
  for (const std::string& path : {file, dir.File("missing.ini")}) {
    for (const char* section : sections) {
      ProfileSection read;
      ASSERT_EQ(ReadProfileSection(section, path.c_str(), &read), 1);
      std::string buffer(256, '#');
      GetSectionText(read, nullptr, "", buffer.data(), 256);
      std::string listed;
      for (const char* name = buffer.data(); *name != '\0'; name += std::strlen(name) + 1) {
        listed += (listed.empty() ? "" : "|") + std::string(name);
      }
      EXPECT_EQ(listed, Keys(path, section)) << section;
      for (const char* key : keys) {
        uint32_t length = GetSectionText(read, key, "<default>", buffer.data(), 8);
        EXPECT_EQ(buffer.substr(0, length), Read(path, section, key, "<default>", 8))
            << section << " / " << key;
      }
      ReleaseProfileSection(&read);
    }
  }
}

// The writer once matched a key in any section: registering RT 90 -> SWEREF
// 99 and then the reverse lost "RT 90" from the target names, and deleting a
// key deleted its namesake in an earlier section.
TEST(WriteProfileText, AKeyOfTheSameNameInAnotherSectionIsLeftAlone) {
  TempDir dir;
  std::string file = dir.Write("a.ini", "[From]\r\nRT 90=RT90\r\n[To]\r\nSWEREF 99=SWEREF99\r\n");
  EXPECT_NE(WriteProfileText("To", "RT 90", "RT90", file.c_str()), 0);
  EXPECT_NE(WriteProfileText("From", "SWEREF 99", "SWEREF99", file.c_str()), 0);
  EXPECT_EQ(Keys(file, "From"), "RT 90|SWEREF 99");
  EXPECT_EQ(Keys(file, "To"), "SWEREF 99|RT 90");
  EXPECT_NE(WriteProfileText("To", "SWEREF 99", nullptr, file.c_str()), 0);
  EXPECT_NE(WriteProfileText("From", "RT 90", "changed", file.c_str()), 0);
  EXPECT_EQ(Keys(file, "From"), "RT 90|SWEREF 99");
  EXPECT_EQ(Keys(file, "To"), "RT 90");
  EXPECT_EQ(Read(file, "To", "RT 90"), "RT90");
}

TEST(WriteProfileText, DeletingFromAMissingFileCreatesNothing) {
  TempDir dir;
  std::string file = dir.File("missing.ini");
  EXPECT_NE(WriteProfileText("S", "A", nullptr, file.c_str()), 0);
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(WriteProfileText, ValuesReadBackAsWrittenAndRewritingThemChangesNothing) {
  TempDir dir;
  std::string file = dir.File("a.ini");
  const char* values[] = {" both ends ", "\tTab", "\"quoted\"", "\"", "a=b;c[d]", "", "\xE5\xE4\xF6",
                          "trailing "};
  for (const char* value : values) {
    ASSERT_NE(WriteProfileText("S", "Key", value, file.c_str()), 0) << value;
    EXPECT_EQ(Read(file, "S", "Key"), value);
    std::string before = dir.Read("a.ini");
    ASSERT_NE(WriteProfileText("S", "Key", Read(file, "S", "Key").c_str(), file.c_str()), 0);
    EXPECT_EQ(dir.Read("a.ini"), before) << value;
  }
}

TEST(WriteProfileText, RefusesWhatWouldNotReadBackAndLeavesTheFile) {
  TempDir dir;
  const std::string original = "[S]\r\nKey=1\r\n";
  std::string file = dir.Write("a.ini", original);
  struct Refused {
    const char* section;
    const char* key;
    const char* value;
  };
  const Refused cases[] = {
      {"S", "Key", "1\r\n[Settings]\r\nSystemPath=/evil"},
      {"S", "Key\nX", "1"},
      {"S", "A=B", "1"},
      {"S", "[T]", "1"},
      {"S", ";comment", "1"},
      {"S", " padded", "1"},
      {"S", "", "1"},
      {"S]", "Key", "1"},
      {"", "Key", "1"},
      {"S", nullptr, "1"},
      {nullptr, "Key", "1"},
  };
  for (const Refused& c : cases) {
    EXPECT_EQ(WriteProfileText(c.section, c.key, c.value, file.c_str()), 0)
        << (c.key ? c.key : "(null)");
  }
  EXPECT_EQ(WriteProfileText("S", "Key", "2", ""), 0);
  EXPECT_EQ(dir.Read("a.ini"), original);
}

TEST(WriteProfileText, FailsOnADirectoryWhereTheFileShouldBe) {
  TempDir dir;
  std::filesystem::create_directory(dir.File("VUROVARE.INI"));
  EXPECT_EQ(WriteProfileText("S", "Key", "1", dir.File("VUROVARE.INI").c_str()), 0);
  EXPECT_TRUE(std::filesystem::is_directory(dir.File("VUROVARE.INI")));
}

}  // namespace
