// A registration whose rewrite of VUROVARE.INI fails part-way, as on a full
// disk: the file size limit stops the temporary file's write (root ignores
// permissions, so an unwritable file would not do).
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "api/error_codes.h"
#include "ruvize32.h"
#include "support/configured_library.h"

namespace {

TEST(RegistryFileFault, AWriteFailingPartWayGives11AndKeepsTheOldFile) {
  ConfiguredLibrary library;
  std::string original = "[Settings]\r\nEllipsoidFileName=TFELLIPS.TXT\r\n\r\n"
                         "[TransformationDescriptions]\r\n";
  for (int i = 0; i < 300; ++i) {
    original += "Source" + std::to_string(i) + "->Target=FILE" + std::to_string(i) + ".TXT\r\n";
  }
  library.dir().Write("VUROVARE.INI", original);

  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit limited = saved;
  limited.rlim_cur = 4096;
  auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
  short code = -1;
  short result = VurOvareSetFileName("Grid A", "National B", "A_TO_B.TXT", &code);
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);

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
