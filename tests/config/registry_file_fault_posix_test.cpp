// A registration whose rewrite of VUROVARE.INI fails part-way.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ruvize_error_codes.h"
#include "ruvize32.h"
#include "support/configured_library.h"
#include "support/file_size_limit.h"

namespace {

TEST(RegistryFileFault, AWriteFailingPartWayGives11AndKeepsTheOldFile) {
  ConfiguredLibrary library;
  std::string original = "[Settings]\r\nEllipsoidFileName=TFELLIPS.TXT\r\n\r\n"
                         "[TransformationDescriptions]\r\n";
  for (int i = 0; i < 300; ++i) {
    original += "Source" + std::to_string(i) + "->Target=FILE" + std::to_string(i) + ".TXT\r\n";
  }
  library.dir().Write("VUROVARE.INI", original);

  short code = -1;
  short result;
  {
    FileSizeLimit limit(4096);
    ASSERT_TRUE(limit.active());
    result = VurOvareSetFileName("Grid A", "National B", "A_TO_B.TXT", &code);
  }

  EXPECT_EQ(result, 0);
  EXPECT_EQ(code, ErrConfigNotWritable);
  EXPECT_EQ(library.dir().Read("VUROVARE.INI"), original);
  std::size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(library.dir().path())) {
    (void)entry;
    ++files;
  }
  EXPECT_EQ(files, 1u) << "a temporary file was left behind";
}

}  // namespace
