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
  char text[MaxPathSize];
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

// The library works from the deepest directory its file can lie in, the
// platform's path limit less the file's name: its configuration is found
// there, and so are the ellipsoid file and a description beside it.
TEST(SystemPathKeyList, LibraryInTheDeepestDirectoryUsesItsConfiguration) {
  TempDir root;
  const std::string libraryName =
      std::filesystem::path(RUVIZE32_SHARED_LIBRARY).filename().string();
  const std::string deep = root.Deep(MaxPathSize - 2 - libraryName.size());
  root.Write(deep + "/TFELLIPS.TXT", "/* Global\nGRS80 6378137 298.257222101\n");
  root.Write(deep + "/shift.txt",
             "FSYSTEM A/ PLAN METER/ ELLIPSOID GRS80/ XYSUB 1 2/ TSYSTEM B/ SLUT/\n");
  LibraryCopy library(root.File(deep));
  EXPECT_EQ(KeyList(library.api()), Texts{root.File(deep + "/VUROVARE.INI")});

  short session = -1;
  short code = -1;
  EXPECT_EQ(library.api().InitSession("shift.txt", &session, &code), 1) << "code " << code;
  double point[3] = {10, 20, 0};
  EXPECT_EQ(library.api().Compute(session, 1, point, &code), 1);
  EXPECT_EQ(point[0], 11);
  library.api().EndSession(session, &code);
}

}  // namespace
