#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ruvize_error_codes.h"
#include "support/library.h"
#include "support/temp_dir.h"

namespace {

using Texts = std::vector<std::string>;

Texts KeyList(const Ruvize32Api& api) {
  char* list = nullptr;
  short code = -1;
  EXPECT_EQ(api.GetSystemPathKeyList(&list, &code), 1);
  EXPECT_EQ(code, ErrNone);
  Texts texts;
  char* cursor = nullptr;
  char text[300];
  for (short type = 1; api.GetListItem(type, list, &cursor, text, sizeof text, &code) == 1;
       type = 2) {
    texts.push_back(text);
  }
  api.FreeList(&list, &code);
  return texts;
}

TEST(SystemPathKeyList, GivesTheConfigPathBesideTheLoadedCopyThenTheKeysInSearchOrder) {
  TempDir dir;
  LibraryCopy library(dir.path());
  std::string configPath = dir.File("VUROVARE.INI");
  EXPECT_EQ(KeyList(library.api()), Texts{configPath});
  dir.Write("VUROVARE.INI",
            "[Settings]\nSystemPath2=/a\nMySystemPath=/b\nSYSTEMPATHX=/c\nsystempath10=/d\n"
            "SystemPath1=/e\nEllipsoidFileName=E.TXT\n[Other]\nSystemPath0=/f\n");
  EXPECT_EQ(KeyList(library.api()),
            (Texts{configPath, "SystemPath1", "systempath10", "SystemPath2", "SYSTEMPATHX"}));
}

TEST(SystemPathKeyList, ArgumentErrorsLeaveTheReferenceAlone) {
  TempDir dir;
  LibraryCopy library(dir.path());
  short code = -1;
  EXPECT_EQ(library.api().GetSystemPathKeyList(nullptr, &code), 0);
  EXPECT_EQ(code, ErrNullPointer);
  char held = 'x';
  char* list = &held;
  EXPECT_EQ(library.api().GetSystemPathKeyList(&list, &code), 0);
  EXPECT_EQ(code, ErrListNotNull);
  EXPECT_EQ(list, &held);
}

TEST(SystemPathKeyList, DirectoryOf86CharactersIsTheLongestWithAConfiguration) {
  TempDir root;
  std::string directory = root.path() + PathSeparator;
  directory += std::string(86 - directory.size(), 'd');
  std::filesystem::create_directories(directory);
  LibraryCopy library(directory);
  EXPECT_EQ(KeyList(library.api()), Texts{directory + PathSeparator + "VUROVARE.INI"});
  std::filesystem::create_directories(directory + "e");
  LibraryCopy longer(directory + "e");
  EXPECT_EQ(KeyList(longer.api()), Texts{""});
}

// A library whose directory is too long for the configuration path uses no
// configuration at all: nothing is read, nothing is written anywhere.
TEST(SystemPathKeyList, LibraryInADirectoryTooLongUsesNoConfiguration) {
  TempDir root;
  std::string deep = root.path();
  while (deep.size() <= 86) deep += "/deeper";
  std::filesystem::create_directories(deep);
  LibraryCopy library(deep);
  root.Write(deep.substr(root.path().size() + 1) + "/VUROVARE.INI",
             "[Settings]\nSystemPath1=/a\n[TransformationDescriptions]\nA->B=F.TXT\n");
  EXPECT_EQ(KeyList(library.api()), Texts{""});

  short code = -1;
  char file[20];
  EXPECT_EQ(library.api().GetFileName("A", "B", sizeof file, file, &code), 1);
  EXPECT_STREQ(file, "");
  EXPECT_EQ(library.api().SetFileName("A", "C", "G.TXT", &code), 0);
  EXPECT_EQ(code, ErrConfigNotWritable);
  char* list = nullptr;
  EXPECT_EQ(library.api().GetRegisteredTransList(&list, &code), 1);
  EXPECT_EQ(list, nullptr);
  std::size_t files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root.path())) {
    files += entry.is_regular_file() ? 1 : 0;
  }
  EXPECT_EQ(files, 2u);  // the library and the untouched configuration
}

}  // namespace
