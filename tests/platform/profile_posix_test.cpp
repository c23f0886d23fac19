// The Linux layer's own reading of odd lines and its rewriting, which keeps
// every other byte of the file; Windows' functions do both their own way.
#include "platform/profile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <filesystem>
#include <string>

#include "platform/profile_reads.h"
#include "support/file_size_limit.h"
#include "support/temp_dir.h"

namespace {

struct ReadCase {
  const char* section;
  const char* key;
  const char* expected;
};

TEST(GetProfileText, ReadsValuesOfTheFirstMatchingSectionAndKey) {
  TempDir dir;
  std::string file = dir.Write("VUROVARE.INI", Fixture("rich.ini"));
  const ReadCase cases[] = {
      {"Settings", "EllipsoidFileName", "TFELLIPS.TXT"},  // blanks and CR around the value
      {"SETTINGS", "ellipsoidfilename", "TFELLIPS.TXT"},
      {"Settings", "SystemPath1", "/data/one"},  // tabs around, quotes removed
      {"Settings", "SystemPath2", "/data/two"},
      {"Other Section", "Quoted", " padded "},
      {"other section", "Empty", ""},
      {"Other Section", "SETTINGS", "not a section"},
      {"Tail", "Last", "no line end"},
      {"Settings", "not a key line", "<default>"},
      {"Settings", "Missing", "<default>"},
      {"Missing", "EllipsoidFileName", "<default>"},
      {"Other Section", "", "<default>"},  // "=no name" is no key
  };
  for (const ReadCase& c : cases) {
    EXPECT_EQ(Read(file, c.section, c.key), c.expected) << c.section << "/" << c.key;
  }
}

TEST(GetProfileText, LongLinesStrayBytesAndNulsAreReadWithoutHarm) {
  TempDir dir;
  std::string longValue(100000, 'v');
  std::string text = "[S]\r\nLong=" + longValue + "\r\n\xFF\xFE=\x80\x81\n" +
                     std::string("Nul\0Key=1\n", 10) + "\r\r\nLast=1";
  std::string file = dir.Write("a.ini", text);
  EXPECT_EQ(Read(file, "S", "Long", "", 200000), longValue);
  EXPECT_EQ(Read(file, "S", "\xFF\xFE"), "\x80\x81");
  EXPECT_EQ(Read(file, "S", "Last"), "1");
  EXPECT_EQ(Keys(file, "S"), "Long|\xFF\xFE|Last");
}

TEST(GetProfileText, EightBitLettersMatchWithoutRegardToCase) {
  TempDir dir;
  std::string file = dir.Write("a.ini", "[R\xC4KNA]\n\xF6verf\xF6ring=ja\n");
  EXPECT_EQ(Read(file, "r\xE4kna", "\xD6VERF\xD6RING"), "ja");
}

TEST(WriteProfileText, KeepsEveryOtherLineOfTheFile) {
  TempDir dir;
  std::string file = dir.Write("VUROVARE.INI", Fixture("rich.ini"));
  EXPECT_NE(WriteProfileText("settings", "EllipsoidFileName", "GRS80.TXT", file.c_str()), 0);
  EXPECT_NE(WriteProfileText("Settings", "SystemPath3", "/data/three", file.c_str()), 0);
  EXPECT_NE(WriteProfileText("Settings", "SYSTEMPATH2", nullptr, file.c_str()), 0);
  EXPECT_NE(WriteProfileText("Tail", "Added", "x", file.c_str()), 0);
  EXPECT_NE(WriteProfileText("New", "Key", " v ", file.c_str()), 0);
  EXPECT_NE(WriteProfileText("Other Section", "Missing", nullptr, file.c_str()), 0);
  EXPECT_EQ(dir.Read("VUROVARE.INI"), Fixture("rich_after_writes.ini"));
  EXPECT_EQ(FilesIn(dir.path()), 1u);
}

TEST(WriteProfileText, CreatesFileAndSectionsWithTheFileLineEnd) {
  TempDir dir;
  std::string file = dir.File("new.ini");
  EXPECT_NE(WriteProfileText("S", "A", "1", file.c_str()), 0);
  EXPECT_NE(WriteProfileText("T", "B", "2", file.c_str()), 0);
  EXPECT_EQ(dir.Read("new.ini"), "[S]\r\nA=1\r\n\r\n[T]\r\nB=2\r\n");

  std::string unix = dir.Write("unix.ini", "[S]\nA=1");
  EXPECT_NE(WriteProfileText("S", "B", "2", unix.c_str()), 0);
  EXPECT_NE(WriteProfileText("T", "C", "3", unix.c_str()), 0);
  EXPECT_EQ(dir.Read("unix.ini"), "[S]\nA=1\nB=2\n\n[T]\nC=3\n");
}

// A file cut between CR and LF: a key added after its last line once ran on
// in that line and was lost, though the write reported success.
TEST(WriteProfileText, AddsAfterALastLineEndingInALoneCarriageReturn) {
  TempDir dir;
  std::string file = dir.Write("cut.ini", "[S]\r\nA=1\r");
  EXPECT_NE(WriteProfileText("S", "B", "2", file.c_str()), 0);
  EXPECT_NE(WriteProfileText("T", "C", "3", file.c_str()), 0);
  EXPECT_EQ(dir.Read("cut.ini"), "[S]\r\nA=1\r\nB=2\r\n\r\n[T]\r\nC=3\r\n");
  EXPECT_EQ(Read(file, "S", "A"), "1");
}

TEST(WriteProfileText, KeepsTheFileModeAndWritesThroughSymbolicLinks) {
  TempDir dir;
  std::string file = dir.Write("real.ini", "[S]\nKey=1\n");
  std::filesystem::permissions(file, std::filesystem::perms(0640));
  std::filesystem::create_symlink(file, dir.File("link.ini"));
  EXPECT_NE(WriteProfileText("S", "Key", "2", dir.File("link.ini").c_str()), 0);
  EXPECT_TRUE(std::filesystem::is_symlink(dir.File("link.ini")));
  EXPECT_EQ(dir.Read("real.ini"), "[S]\nKey=2\n");
  EXPECT_EQ(std::filesystem::status(file).permissions(), std::filesystem::perms(0640));
}

TEST(WriteProfileText, AWriteFailingHalfWayLeavesTheOldFileWhole) {
  TempDir dir;
  const std::string original = "; kept\r\n[S]\r\nKey=1\r\n";
  std::string file = dir.Write("VUROVARE.INI", original);
  std::string big(64 * 1024, 'x');

  int written;
  {
    FileSizeLimit limit(4096);
    ASSERT_TRUE(limit.active());
    written = WriteProfileText("S", "Key", big.c_str(), file.c_str());
  }

  EXPECT_EQ(written, 0);
  EXPECT_EQ(dir.Read("VUROVARE.INI"), original);
  EXPECT_EQ(FilesIn(dir.path()), 1u);  // no temporary file left behind
}

}  // namespace
