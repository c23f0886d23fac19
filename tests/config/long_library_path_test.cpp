// A library path beyond the platform's limit, as the tool may be asked to
// use: the library then has no configuration at all.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ruvize_error_codes.h"
#include "platform/module.h"
#include "platform/paths.h"
#include "ruvize.hpp"
#include "ruvize32.h"
#include "support/temp_dir.h"

namespace {

// Cut to the limit, the path would end at the directory's own name and put
// the library in the parent, whose VUROVARE.INI must stay unread and unwritten.
TEST(LongLibraryPath, UsesNoConfigurationRatherThanAParentDirectorys) {
  struct RestoreLibraryPath {
    ~RestoreLibraryPath() { OverrideModulePath(nullptr); }
  } restore;
  TempDir root;
  const std::string parent = root.Deep(MaxPathSize - 22);
  // Need not exist: only its name decides where the configuration would be.
  const std::string directory = root.File(parent + "/" + std::string(20, 'e'));
  ASSERT_EQ(directory.size(), static_cast<std::size_t>(MaxPathSize - 1));
  const std::string configuration =
      "[Settings]\nSystemPath1=/a\n[TransformationDescriptions]\nA->B=F.TXT\n";
  root.Write(parent + "/VUROVARE.INI", configuration);

  const std::string library = std::filesystem::path(RUVIZE32_SHARED_LIBRARY).filename().string();
  EXPECT_FALSE(ruvize::UseLibraryFile(directory + PathSeparator + library));
  EXPECT_EQ(ruvize::ConfigurationFile(), "");
  short code = -1;
  char file[20] = "untouched";
  EXPECT_EQ(VurOvareGetFileName("A", "B", sizeof file, file, &code), 1);
  EXPECT_STREQ(file, "");
  EXPECT_EQ(VurOvareSetFileName("A", "C", "G.TXT", &code), 0);
  EXPECT_EQ(code, ErrConfigNotWritable);
  char* list = nullptr;
  EXPECT_EQ(VurOvareGetRegisteredTransList(&list, &code), 1);
  EXPECT_EQ(list, nullptr);
  EXPECT_EQ(root.Read(parent + "/VUROVARE.INI"), configuration);
}

}  // namespace
