#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/global_memory.h"
#include "ruvize_error_codes.h"
#include "support/compile.h"
#include "support/library.h"
#include "support/temp_dir.h"
#ifndef _WIN32
#include "support/file_size_limit.h"
#endif

namespace {

// Entries before the first group, a two-field line, an indented comment and a
// trailing comment: everything the reader tolerates and the writer never makes.
constexpr char HandWritten[] =
    "ORPHAN 6378137 298.257222101\r\n"
    "/*   Zeta  \r\n"
    "WGS84 6378137 298.257223563\r\n"
    "TWOFIELDS 6378137\r\n"
    "/* Alpha\r\n"
    "BESSEL 6377397.155 299.1528128\r\n"
    "   /* indented comment\r\n"
    "GRS80 6378137 298.257222101 /* trailing note\r\n";

class EllipsoidCatalogue : public testing::Test {
 protected:
  TempDir dir;
  LibraryCopy library{dir.path()};

  const Ruvize32Api& api() const { return library.api(); }
  std::string File() const { return dir.Read("TFELLIPS.TXT"); }

  // The list as texts, read from the block as a caller walks it, within the
  // block's size: a list whose final empty text is missing fails here, not
  // only where the sanitizers watch the bytes past the block.
  std::vector<std::string> List(short* code) const {
    char* list = nullptr;
    std::vector<std::string> texts;
    if (!api().GetEllipsoidList(&list, code)) return texts;
    const std::size_t size = ListBlockSize(list);
    for (const char* at = list;;) {
      const auto left = static_cast<std::size_t>(list + size - at);
      const auto* end = static_cast<const char*>(std::memchr(at, '\0', left));
      if (end == nullptr) {
        ADD_FAILURE() << "the list runs to the end of its " << size << "-byte block";
        break;
      }
      if (end == at) break;
      texts.emplace_back(at, end);
      at = end + 1;
    }
    short ignored;
    api().FreeList(&list, &ignored);
    return texts;
  }

  short Set(short type, const char* group, const char* name, const char* axis,
            const char* inverseFlattening, short* code) const {
    return api().SetEllipsoid(type, group, name, axis, inverseFlattening, code);
  }
};

// Entries before the first group line are listed under a blank group: an
// empty text would end the list for the caller.
TEST_F(EllipsoidCatalogue, ListsTheEntriesInTheOrderOfTheFile) {
  dir.Write("TFELLIPS.TXT", HandWritten);
  short code = -1;
  EXPECT_EQ(List(&code), (std::vector<std::string>{
                             " ", "ORPHAN", "6378137", "298.257222101",                //
                             "Zeta", "WGS84", "6378137", "298.257223563",             //
                             "Alpha", "BESSEL", "6377397.155", "299.1528128",         //
                             "Alpha", "GRS80", "6378137", "298.257222101"}));
  EXPECT_EQ(code, ErrNone);
}

TEST_F(EllipsoidCatalogue, ReaderCutsFieldsAndTakesOnlyBlanksAsSeparators) {
  const std::string longName(60, 'N');
  dir.Write("TFELLIPS.TXT", "/* " + std::string(90, 'G') + "\n" + longName +
                                " 12345678901234567890123 298 extra\n"
                                "TABBED\t6378137 298\n"
                                "/*\n"
                                "LAST 6378160 298.25");
  short code = -1;
  EXPECT_EQ(List(&code), (std::vector<std::string>{std::string(79, 'G'), std::string(49, 'N'),
                                                   "1234567890123456789", "298", " ", "LAST",
                                                   "6378160", "298.25"}));
}

// Entries that a rewrite would not read back the same are taken as it would
// take them: a cut group or flattening kept trailing white space, a
// flattening of only white space vanished, and a cut that removed a '/' let a
// later "/*" start a comment.
TEST_F(EllipsoidCatalogue, EntriesAreReadAsTheirRewriteWouldReadThem) {
  const std::string group = std::string(78, 'G') + " tail";
  const std::string flattening = std::string(18, '2') + "\t9";
  dir.Write("TFELLIPS.TXT", "/* " + group + "\nE 6378137 " + flattening +
                                "\nTAB 6378137 \t x\nCUT " + std::string(19, '1') +
                                "/ 298/*\n");
  const std::vector<std::string> expected{std::string(78, 'G'), "E", "6378137",
                                          std::string(18, '2')};
  short code = -1;
  EXPECT_EQ(List(&code), expected);
  ASSERT_EQ(Set(216, "", "NOSUCH", "", "", &code), 1);
  EXPECT_EQ(List(&code), expected);
}

// HandWritten with every entry kept, as the writer lays it out.
constexpr char Resorted[] =
    "/* \r\n"
    "ORPHAN 6378137     298.257222101\r\n"
    "/* Alpha\r\n"
    "BESSEL 6377397.155 299.1528128\r\n"
    "GRS80  6378137     298.257222101\r\n"
    "/* Zeta\r\n"
    "WGS84  6378137     298.257223563\r\n";

struct RewriteCase {
  const char* name;
  short type;
  const char* group;
  const char* entryName;
  const char* axis;
  const char* inverseFlattening;
  const char* file;  // the file as rewritten
};

class EllipsoidRewrite : public EllipsoidCatalogue,
                         public testing::WithParamInterface<RewriteCase> {};

TEST_P(EllipsoidRewrite, WritesTheCatalogueSortedWithGroupLinesAndPaddedColumns) {
  const RewriteCase& c = GetParam();
  dir.Write("TFELLIPS.TXT", HandWritten);
  short code = -1;
  ASSERT_EQ(Set(c.type, c.group, c.entryName, c.axis, c.inverseFlattening, &code), 1);
  EXPECT_EQ(code, ErrNone);
  EXPECT_EQ(File(), c.file);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, EllipsoidRewrite,
    testing::Values(
        RewriteCase{"AddCompactsTheName", 1, " Local ", "My  Ellipsoid", " 6378137",
                    "298.257222101",
                    "/* \r\n"
                    "ORPHAN      6378137     298.257222101\r\n"
                    "/* Alpha\r\n"
                    "BESSEL      6377397.155 299.1528128\r\n"
                    "GRS80       6378137     298.257222101\r\n"
                    "/* Local\r\n"
                    "MyEllipsoid 6378137     298.257222101\r\n"
                    "/* Zeta\r\n"
                    "WGS84       6378137     298.257223563\r\n"},
        RewriteCase{"ReplaceMovesTheEntryToItsNewGroup", 1, "Alpha", "WGS84", "6378137.0", "298.26",
                    "/* \r\n"
                    "ORPHAN 6378137     298.257222101\r\n"
                    "/* Alpha\r\n"
                    "BESSEL 6377397.155 299.1528128\r\n"
                    "GRS80  6378137     298.257222101\r\n"
                    "WGS84  6378137.0   298.26\r\n"},
        RewriteCase{"DeleteNarrowsTheColumns", 216, "", "BESSEL", "", "",
                    "/* \r\n"
                    "ORPHAN 6378137 298.257222101\r\n"
                    "/* Alpha\r\n"
                    "GRS80  6378137 298.257222101\r\n"
                    "/* Zeta\r\n"
                    "WGS84  6378137 298.257223563\r\n"},
        RewriteCase{"DeleteOfAnUnknownNameStillRewrites", 216, "", "NOSUCH", "", "", Resorted},
        RewriteCase{"NamesMatchWithRegardToCase", 216, "", "bessel", "", "", Resorted},
        // Once sorted with regard to case, which upper-case names never showed.
        RewriteCase{"NamesSortWithoutRegardToCase", 1, "Alpha", "abc", "6378137", "300",
                    "/* \r\n"
                    "ORPHAN 6378137     298.257222101\r\n"
                    "/* Alpha\r\n"
                    "abc    6378137     300\r\n"
                    "BESSEL 6377397.155 299.1528128\r\n"
                    "GRS80  6378137     298.257222101\r\n"
                    "/* Zeta\r\n"
                    "WGS84  6378137     298.257223563\r\n"},
        RewriteCase{"GroupsSortWithoutRegardToCase", 1, "beta", "B2", "6378137", "300",
                    "/* \r\n"
                    "ORPHAN 6378137     298.257222101\r\n"
                    "/* Alpha\r\n"
                    "BESSEL 6377397.155 299.1528128\r\n"
                    "GRS80  6378137     298.257222101\r\n"
                    "/* beta\r\n"
                    "B2     6378137     300\r\n"
                    "/* Zeta\r\n"
                    "WGS84  6378137     298.257223563\r\n"}),
    [](const testing::TestParamInfo<RewriteCase>& info) { return std::string(info.param.name); });

// Texts that fill the list's first block exactly (92 + 83 of its 175 bytes)
// need a larger block for the final NUL: a growth check off by one left it
// off, and a caller walked past the block (List checks by the block's size).
TEST_F(EllipsoidCatalogue, AListThatFillsItsBlockExactlyStillEnds) {
  const std::string axis = "6378137.00000000000";          // 19 characters
  const std::string inverseFlattening = "298.257222101000000";  // 19 characters
  const std::string first(49, 'A');
  const std::string second(40, 'B');
  dir.Write("TFELLIPS.TXT", "/* G\r\n" + first + " " + axis + " " + inverseFlattening + "\r\n" +
                                second + " " + axis + " " + inverseFlattening + "\r\n");
  short code = -1;
  EXPECT_EQ(List(&code), (std::vector<std::string>{"G", first, axis, inverseFlattening, "G",
                                                   second, axis, inverseFlattening}));
  EXPECT_EQ(code, ErrNone);
}

TEST_F(EllipsoidCatalogue, EntriesWithoutGroupComeBackUnderABlankGroup) {
  dir.Write("TFELLIPS.TXT", "ORPHAN 6378137 298.257222101\r\n");
  short code = -1;
  ASSERT_EQ(Set(216, "", "NOSUCH", "", "", &code), 1);
  EXPECT_EQ(File(), "/* \r\nORPHAN 6378137 298.257222101\r\n");
  EXPECT_EQ(List(&code), (std::vector<std::string>{" ", "ORPHAN", "6378137", "298.257222101"}));
}

TEST_F(EllipsoidCatalogue, DeletingTheLastEntryLeavesAnEmptyFile) {
  dir.Write("TFELLIPS.TXT", "/* G\r\nONLY 1 0\r\n");
  short code = -1;
  ASSERT_EQ(Set(216, "G", "ONLY", "1", "0", &code), 1);
  EXPECT_EQ(File(), "");
  EXPECT_TRUE(List(&code).empty());
  EXPECT_EQ(code, ErrNone);
}

// Each refusal leaves the file exactly as it was.
TEST_F(EllipsoidCatalogue, RefusedChangesWriteNothing) {
  struct Refusal {
    short type;
    const char* group;
    const char* name;
    const char* axis;
    const char* inverseFlattening;
    short code;
  };
  const std::string longName(50, 'N');
  const std::string longNumber(20, '1');
  const Refusal refusals[] = {
      {2, "G", "BESSEL", "1", "0", ErrBadType},
      {0, "G", "NEW", "1", "0", ErrBadType},
      {1, nullptr, "NEW", "1", "0", ErrNullText},
      {1, "G", nullptr, "1", "0", ErrNullText},
      {1, "G", "NEW", nullptr, "0", ErrNullText},
      {1, "G", "NEW", "1", nullptr, ErrNullText},
      {216, "G", nullptr, "1", "0", ErrNullText},
      // Texts that the reader would take as other fields, or not at all.
      {1, "G", "  ", "1", "0", ErrNullText},
      {1, "G", "NEW", "", "0", ErrNullText},
      {1, "G", "NEW", "6378 137", "0", ErrNullText},
      {1, "G", "NEW", "1", "298 3", ErrNullText},
      {1, "G", "A/*B", "1", "0", ErrNullText},
      // Cut, a name could replace another entry and a number change its value.
      {1, "G", longName.c_str(), "1", "0", ErrNullText},
      {216, "G", longName.c_str(), "1", "0", ErrNullText},
      {1, "G", "NEW", longNumber.c_str(), "0", ErrNullText},
  };
  dir.Write("TFELLIPS.TXT", HandWritten);
  for (const Refusal& r : refusals) {
    short code = -1;
    EXPECT_EQ(Set(r.type, r.group, r.name, r.axis, r.inverseFlattening, &code), 0);
    EXPECT_EQ(code, r.code) << r.type << " " << (r.name ? r.name : "(null)");
  }
  EXPECT_EQ(File(), HandWritten);
}

TEST_F(EllipsoidCatalogue, NullListOrCodeIsRefusedWithoutACrash) {
  dir.Write("TFELLIPS.TXT", HandWritten);
  short code = -1;
  EXPECT_EQ(api().GetEllipsoidList(nullptr, &code), 0);
  EXPECT_EQ(code, ErrNullPointer);
  EXPECT_EQ(api().SetEllipsoid(2, "G", "N", "1", "0", nullptr), 0);
}

TEST_F(EllipsoidCatalogue, NameWithLowerCaseIsListedButNotFoundByTheStatement) {
  dir.Write("TFELLIPS.TXT", "");
  short code = -1;
  ASSERT_EQ(Set(1, "Local", "Mine", "6378137", "298.257222101", &code), 1);
  EXPECT_EQ(List(&code), (std::vector<std::string>{"Local", "Mine", "6378137", "298.257222101"}));
  EXPECT_EQ(CompileText("ELLIPSOID Mine/SLUT/", dir.File("TFELLIPS.TXT"))->errorCode,
            ErrNoEllipsoid);
  ASSERT_EQ(Set(1, "Local", "MINE", "6378137", "298.257222101", &code), 1);
  EXPECT_EQ(CompileText("ELLIPSOID Mine/SLUT/", dir.File("TFELLIPS.TXT"))->errorCode, ErrNone);
}

TEST_F(EllipsoidCatalogue, ConfiguredNameIsSearchedForThroughTheSystemPaths) {
  std::filesystem::create_directory(dir.File("data"));
  dir.Write("VUROVARE.INI", "[Settings]\r\nEllipsoidFileName=MINE.TXT\r\nSystemPath1=" +
                                dir.File("data") + "\r\n");
  dir.Write("data/MINE.TXT", "/* G\r\nONE 1 0\r\n");
  short code = -1;
  EXPECT_EQ(List(&code), (std::vector<std::string>{"G", "ONE", "1", "0"}));
  ASSERT_EQ(Set(1, "G", "TWO", "2", "0", &code), 1);
  EXPECT_EQ(dir.Read("data/MINE.TXT"), "/* G\r\nONE 1 0\r\nTWO 2 0\r\n");
}

TEST_F(EllipsoidCatalogue, MissingFileGives5) {
  short code = -1;
  EXPECT_TRUE(List(&code).empty());
  EXPECT_EQ(code, ErrEllipsoidFileNotFound);
  EXPECT_EQ(Set(1, "G", "N", "1", "0", &code), 0);
  EXPECT_EQ(code, ErrEllipsoidFileNotFound);
  EXPECT_FALSE(std::filesystem::exists(dir.File("TFELLIPS.TXT")));
}

// A directory where the file should be: it is found, but cannot be opened.
TEST_F(EllipsoidCatalogue, FileThatCannotBeOpenedListsEmptyAndIsNotRewritten) {
  std::filesystem::create_directory(dir.File("TFELLIPS.TXT"));
  char* list = nullptr;
  short code = -1;
  ASSERT_EQ(api().GetEllipsoidList(&list, &code), 1);
  EXPECT_EQ(code, ErrNone);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list[0], '\0');
  EXPECT_EQ(list[1], '\0');
  api().FreeList(&list, &code);
  EXPECT_EQ(Set(1, "G", "N", "1", "0", &code), 0);
  EXPECT_EQ(code, ErrEllipsoidFileUnreadable);
  EXPECT_TRUE(std::filesystem::is_directory(dir.File("TFELLIPS.TXT")));
}

#ifndef _WIN32  // Windows has no file size limit to make a write fail part-way
TEST_F(EllipsoidCatalogue, FailedRewriteKeepsTheOldFileWhole) {
  std::string original = HandWritten;
  for (int i = 0; i < 40; ++i) original += "E" + std::to_string(i) + " 6378137 298.257222101\r\n";
  dir.Write("TFELLIPS.TXT", original);
  short code = -1;
  short result;
  {
    FileSizeLimit limit(512);
    ASSERT_TRUE(limit.active());
    result = Set(1, "Local", "NEW", "6378137", "298.257222101", &code);
  }
  EXPECT_EQ(result, 0);
  EXPECT_EQ(code, ErrEllipsoidFileUnreadable);
  EXPECT_EQ(File(), original);
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    files += entry.path().filename().string().rfind("TFELLIPS.TXT", 0) == 0;
  }
  EXPECT_EQ(files, 1) << "a temporary file was left behind";
}
#endif

// The shipped file: in the writer's own format, and every name in it found by
// the statement with its own values (no name shadowed by a longer one).
TEST_F(EllipsoidCatalogue, ShippedFileIsInTheWrittenFormatAndEveryNameIsFound) {
  std::filesystem::path shipped =
      std::filesystem::path(RUVIZE32_SHARED_LIBRARY).parent_path() / "TFELLIPS.TXT";
  std::filesystem::copy_file(shipped, dir.File("TFELLIPS.TXT"));
  const std::string original = File();
  short code = -1;
  ASSERT_EQ(Set(216, "", "NOSUCH", "", "", &code), 1);
  EXPECT_EQ(File(), original);

  std::vector<std::string> texts = List(&code);
  ASSERT_GE(texts.size(), 14u * 4);
  for (std::size_t i = 0; i < texts.size(); i += 4) {
    const std::string& name = texts[i + 1];
    TransformationPtr t = CompileText("ELLIPSOID " + name + "/SLUT/", dir.File("TFELLIPS.TXT"));
    ASSERT_EQ(t->errorCode, ErrNone) << name;
    EXPECT_EQ(t->ellipsoidA, std::stod(texts[i + 2])) << name;
    double r = std::stod(texts[i + 3]);
    EXPECT_EQ(t->ellipsoidF, r == 0 ? 0.0 : 1.0 / r) << name;
  }
}

}  // namespace
