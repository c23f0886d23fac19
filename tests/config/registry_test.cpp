#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ruvize_error_codes.h"
#include "support/library.h"
#include "support/temp_dir.h"

namespace {

using Texts = std::vector<std::string>;

// A copy of the library in a directory of its own, driven as a caller would.
class Registry : public ::testing::Test {
 protected:
  const Ruvize32Api& api() const { return library_.api(); }

  short Set(const char* source, const char* target, const char* file) {
    short code = -1;
    short result = api().SetFileName(source, target, file, &code);
    EXPECT_EQ(result == 1, code == ErrNone) << code;
    return code;
  }
  std::string Get(const char* source, const char* target, short size = 200) {
    std::string file(static_cast<std::size_t>(size), '#');
    short code = -1;
    EXPECT_EQ(api().GetFileName(source, target, size, file.data(), &code), 1);
    EXPECT_EQ(code, ErrNone);
    return file.c_str();
  }
  // Every text of a list, freed after reading.
  Texts Items(char* list) {
    Texts texts;
    char* cursor = nullptr;
    char text[400];
    short code = 0;
    for (short type = 1; api().GetListItem(type, list, &cursor, text, sizeof text, &code) == 1;
         type = 2) {
      texts.push_back(text);
    }
    EXPECT_EQ(code, ErrNoMoreItems);
    api().FreeList(&list, &code);
    return texts;
  }
  Texts UsedSystems(short type) {
    char* list = nullptr;
    short code = -1;
    EXPECT_EQ(api().GetUsedSystems(type, &list, &code), 1);
    Texts names = Items(list);
    // A list of no names still reads its first, empty text.
    if (names.size() == 1 && names[0].empty()) names.clear();
    return names;
  }
  Texts Pairs() {
    char* list = nullptr;
    short code = -1;
    EXPECT_EQ(api().GetRegisteredTransList(&list, &code), 1);
    EXPECT_EQ(code, ErrNone);
    return list == nullptr ? Texts{"<null>"} : Items(list);
  }
  std::string Ini() const { return dir_.Read("VUROVARE.INI"); }
  // The file as the platform's profile functions write it: those of Windows
  // put no blank line before a section that they add.
  static std::string AsWritten(std::string text) {
#ifdef _WIN32
    for (std::size_t at; (at = text.find("\r\n\r\n")) != std::string::npos;) text.erase(at, 2);
#endif
    return text;
  }

  TempDir dir_;
  LibraryCopy library_{dir_.path()};
};

TEST_F(Registry, RegisteringWritesTheKeyAndBothNameForms) {
  dir_.Write("VUROVARE.INI", "; site settings\r\n[Settings]\r\nSystemPath1=/data\r\n");
  EXPECT_EQ(Set("Grid  A 2.5 V", "National B", "A_TO_B.TXT"), ErrNone);
  EXPECT_EQ(Ini(), AsWritten("; site settings\r\n[Settings]\r\nSystemPath1=/data\r\n"
            "\r\n[CoordSystemFrom]\r\nGrid A 2.5 V=GridA2.5V\r\n"
            "\r\n[CoordSystemTo]\r\nNational B=NationalB\r\n"
            "\r\n[TransformationDescriptions]\r\nGridA2.5V->NationalB=A_TO_B.TXT\r\n"));
  // Registering again changes only the value.
  EXPECT_EQ(Set("GridA2.5V", "NationalB", "NEW.TXT"), ErrNone);
  EXPECT_EQ(Ini(), AsWritten("; site settings\r\n[Settings]\r\nSystemPath1=/data\r\n"
            "\r\n[CoordSystemFrom]\r\nGrid A 2.5 V=GridA2.5V\r\nGridA2.5V=GridA2.5V\r\n"
            "\r\n[CoordSystemTo]\r\nNational B=NationalB\r\nNationalB=NationalB\r\n"
            "\r\n[TransformationDescriptions]\r\nGridA2.5V->NationalB=NEW.TXT\r\n"));
}

TEST_F(Registry, LookUpGoesByCompactNamesWithoutRegardToCase) {
  Set("Grid  A 2.5 V", "National B", "A_TO_B.TXT");
  EXPECT_EQ(Get("GridA 2.5V", "NationalB"), "A_TO_B.TXT");
  EXPECT_EQ(Get("grid a 2.5 v", "NATIONAL B"), "A_TO_B.TXT");
  EXPECT_EQ(Get("National B", "Grid A 2.5 V"), "");
  EXPECT_EQ(Get("Grid A 2.5 V", "National B", 5), "A_TO");
}

TEST_F(Registry, RemovingAPairForgetsNamesNoLongerInUse) {
  Set("A", "B", "A_B.TXT");
  Set("A", "C", "A_C.TXT");
  EXPECT_EQ(Set("A", "B", nullptr), ErrNone);
  EXPECT_EQ(Get("A", "B"), "");
  EXPECT_EQ(UsedSystems(1), Texts{"A"});
  EXPECT_EQ(UsedSystems(2), Texts{"C"});
  EXPECT_EQ(Set("a", "c", nullptr), ErrNone);
  EXPECT_EQ(UsedSystems(1), Texts{});
  EXPECT_EQ(UsedSystems(2), Texts{});
  EXPECT_EQ(Ini(), AsWritten("[CoordSystemFrom]\r\n\r\n[CoordSystemTo]\r\n\r\n[TransformationDescriptions]\r\n"));
}

// Names with blanks differ in their two forms: removing a pair once looked
// for the readable form among the compact keys and forgot a name still in
// use; and a name that is both a source and a target once lost one of them.
TEST_F(Registry, NamesWithBlanksStayWhileAPairUsesThem) {
  Set("RT 90", "SWEREF 99", "A.TXT");
  Set("SWEREF 99", "RT 90", "B.TXT");
  Set("RT 90", "RH 2000", "C.TXT");
  Set("RH 2000", "SWEREF 99", "D.TXT");
  const Texts sources = {"RT 90", "SWEREF 99", "RH 2000"};
  const Texts targets = {"SWEREF 99", "RT 90", "RH 2000"};
  EXPECT_EQ(UsedSystems(1), sources);
  EXPECT_EQ(UsedSystems(2), targets);
  EXPECT_EQ(Set("RT 90", "SWEREF 99", nullptr), ErrNone);
  EXPECT_EQ(UsedSystems(1), sources);
  EXPECT_EQ(UsedSystems(2), targets);
  EXPECT_EQ(Set("SWEREF 99", "RT 90", nullptr), ErrNone);
  EXPECT_EQ(UsedSystems(1), (Texts{"RT 90", "RH 2000"}));
  EXPECT_EQ(UsedSystems(2), (Texts{"SWEREF 99", "RH 2000"}));
  EXPECT_EQ(Pairs(), (Texts{"RH 2000", "SWEREF 99", "D.TXT", "RT 90", "RH 2000", "C.TXT"}));
}

TEST_F(Registry, RemovingAPairNeverRegisteredRecordsThenForgetsItsNames) {
  Set("A", "B", "A_B.TXT");
  EXPECT_EQ(Set("A", "X", nullptr), ErrNone);
  EXPECT_EQ(UsedSystems(1), Texts{"A"});
  EXPECT_EQ(UsedSystems(2), Texts{"B"});
}

TEST_F(Registry, UsedSystemsListsReadableNamesInFileOrder) {
  Set("Zone  2", "National", "Z2.TXT");
  Set("Zone 1", "National", "Z1.TXT");
  EXPECT_EQ(UsedSystems(1), (Texts{"Zone 2", "Zone 1"}));
  EXPECT_EQ(UsedSystems(2), Texts{"National"});
}

TEST_F(Registry, PairListIsSortedWithReadableNames) {
  EXPECT_EQ(Pairs(), Texts{"<null>"});
  Set("System B", "System A", "B_A.TXT");
  Set("System A", "System C", "A_C.TXT");
  Set("System A", "System B", "A_B.TXT");
  EXPECT_EQ(Pairs(), (Texts{"System A", "System B", "A_B.TXT",  //
                            "System A", "System C", "A_C.TXT",  //
                            "System B", "System A", "B_A.TXT"}));
}

// Entries that would put an empty text into the list, where every reader
// would take it for the list's end, are left out.
TEST_F(Registry, PairListShowsUntranslatedKeysAndLeavesOutIncompleteOnes) {
  std::string longFile(250, 'f');
  dir_.Write("VUROVARE.INI",
             "[CoordSystemTo]\r\nNational B=NationalB\r\n"
             "[TransformationDescriptions]\r\nGridA->NationalB=G.TXT\r\nNoArrow=N.TXT\r\n"
             "->X=E.TXT\r\nX->=E.TXT\r\nEmpty->File=\r\nZ->Y=Z.TXT\r\n"
             "Long->X=" + longFile + "\r\n");
  EXPECT_EQ(Pairs(), (Texts{"GridA", "National B", "G.TXT",  //
                            "Long", "X", longFile.substr(0, 196) + "...",  //
                            "Z", "Y", "Z.TXT"}));
}

TEST_F(Registry, NamesTooLongForAKeyAreRefused) {
  std::string longName(98, 'n');
  EXPECT_EQ(Set(longName.c_str(), "B", "F.TXT"), ErrConfigNotWritable);
  EXPECT_EQ(Set(std::string(250, 'n').c_str(), "B", nullptr), ErrConfigNotWritable);
  EXPECT_EQ(Get(longName.c_str(), "B"), "");
  EXPECT_FALSE(std::filesystem::exists(dir_.File("VUROVARE.INI")));
  EXPECT_EQ(Set(longName.substr(0, 95).c_str(), "B", "F.TXT"), ErrNone);  // 99 characters
}

TEST_F(Registry, AFileNameThatWouldBreakTheFileIsRefused) {
  EXPECT_EQ(Set("A", "B", "F.TXT\r\n[Settings]\r\nSystemPath1=/elsewhere"), ErrConfigNotWritable);
  EXPECT_EQ(Get("A", "B"), "");
  EXPECT_EQ(Ini().find("Settings"), std::string::npos);
}

TEST_F(Registry, AnUnwritableConfigurationFailsWith11) {
  std::filesystem::create_directory(dir_.File("VUROVARE.INI"));
  EXPECT_EQ(Set("A", "B", "F.TXT"), ErrConfigNotWritable);
}

TEST_F(Registry, ArgumentErrors) {
  short code = -1;
  char file[10];
  EXPECT_EQ(api().SetFileName(nullptr, "B", "F", &code), 0);
  EXPECT_EQ(code, ErrNullText);
  EXPECT_EQ(api().SetFileName("A", nullptr, "F", &code), 0);
  EXPECT_EQ(code, ErrNullText);
  EXPECT_EQ(api().GetFileName("A", "B", 10, nullptr, &code), 0);
  EXPECT_EQ(code, ErrNullText);
  EXPECT_EQ(api().GetFileName(nullptr, "B", 10, file, &code), 0);
  EXPECT_EQ(code, ErrNullText);

  char held = 'x';
  char* list = &held;
  EXPECT_EQ(api().GetUsedSystems(3, &list, &code), 0);
  EXPECT_EQ(code, ErrBadType);  // before the reference is looked at
  EXPECT_EQ(api().GetUsedSystems(1, &list, &code), 0);
  EXPECT_EQ(code, ErrListNotNull);
  EXPECT_EQ(api().GetUsedSystems(3, nullptr, &code), 0);
  EXPECT_EQ(code, ErrNullPointer);
  EXPECT_EQ(api().GetRegisteredTransList(&list, &code), 0);
  EXPECT_EQ(code, ErrListNotNull);
  EXPECT_EQ(api().GetRegisteredTransList(nullptr, &code), 0);
  EXPECT_EQ(code, ErrNullPointer);
  EXPECT_EQ(list, &held);

  // Nothing registered: the list stays null, and reading it is a caller's error.
  list = nullptr;
  EXPECT_EQ(api().GetRegisteredTransList(&list, &code), 1);
  EXPECT_EQ(list, nullptr);
  char* cursor = nullptr;
  EXPECT_EQ(api().GetListItem(1, list, &cursor, file, 10, &code), 0);
  EXPECT_EQ(code, ErrNullText);
}

}  // namespace
