// Files that are no regular files, where the library reads a description, the
// configuration or the ellipsoid file: none is waited on (an open of a named
// pipe without a writer once never returned), each refusal names the cause,
// and a description may come through a pipe that a program writes to.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

#include "ruvize.hpp"
#include "ruvize_tool_support.hpp"
#include "support/fifo.h"
#include "support/temp_dir.h"

namespace {

constexpr const char* Shift = "FSYSTEM A/ PLAN METER/ XYSUB 1 2/ TSYSTEM B/ PLAN METER/ SLUT/\n";

class UnreadableFiles : public testing::Test {
 protected:
  UnreadableFiles() {
    dir.Write("TFELLIPS.TXT", "GRS80 6378137 298.257222101\n");
    configuration.directory = dir.path();
  }
  // Compiles the description file, failing the test when that waits.
  ruvize::Compiled CompileWithin(const std::string& path, const ruvize::Configuration& config,
                                 const std::string& fifo) {
    bool hung = false;
    ruvize::Compiled compiled =
        WithinTime([&] { return ruvize::CompileFile(path, config); }, fifo, &hung);
    EXPECT_FALSE(hung) << path << " was waited on";
    return compiled;
  }
  TempDir dir;
  ruvize::Configuration configuration;
};

TEST_F(UnreadableFiles, ADescriptionThatIsNoFileIsRefusedAtOnceWithItsCause) {
  const std::string fifo = dir.File("pipe.txt");
  ASSERT_TRUE(MakeFifo(fifo));
  std::filesystem::create_directory(dir.File("folder"));
  struct Case {
    std::string path;
    const char* cause;
  };
  const Case cases[] = {
      {fifo, "it is a named pipe that no program writes to"},
      {dir.File("folder"), "it is a directory"},
      {"/dev/zero", "it is a device, not a file"},
  };
  for (const Case& c : cases) {
    ruvize::Compiled compiled = CompileWithin(c.path, configuration, fifo);
    EXPECT_EQ(compiled.error.code, 102) << c.path;
    EXPECT_EQ(compiled.error.explanation, std::string("the description cannot be read: ") + c.cause);
    EXPECT_EQ(compiled.error.statement, c.path);
  }
  // A missing file keeps the code's own explanation.
  EXPECT_EQ(ruvize::CompileFile(dir.File("none.txt"), configuration).error.explanation,
            ruvize::ErrorExplanation(102));
}

TEST_F(UnreadableFiles, ADescriptionIsReadFromAPipeWhileAProgramWritesToIt) {
  const std::string fifo = dir.File("pipe.txt");
  ASSERT_TRUE(MakeFifo(fifo));
  // Opened for reading and writing, which never waits, so that the pipe has
  // its writer before the compile looks; within the pipe's buffer, written
  // in pieces with pauses.
  const int writing = open(fifo.c_str(), O_RDWR);
  ASSERT_GE(writing, 0);
  const std::string text = std::string(50000, '\n') + Shift;
  std::thread writer([&] {
    for (std::size_t at = 0; at < text.size(); at += 20000) {
      const std::size_t piece = std::min<std::size_t>(20000, text.size() - at);
      EXPECT_EQ(write(writing, text.data() + at, piece), static_cast<ssize_t>(piece));
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    close(writing);
  });
  ruvize::Compiled compiled = CompileWithin(fifo, configuration, fifo);
  writer.join();
  ASSERT_TRUE(compiled) << compiled.error.code;
  EXPECT_EQ(compiled.transformation->Text(), text);
  double point[3] = {10, 20, 0};
  compiled.transformation->Transform(point, 1);
  EXPECT_EQ(point[0], 11);
}

// The ellipsoid file and VUROVARE.INI must be regular files.
TEST_F(UnreadableFiles, TheConfigurationFilesAreNeverWaitedOn) {
  const std::string fifo = dir.File("TFELLIPS.FIFO");
  ASSERT_TRUE(MakeFifo(fifo));
  dir.Write("grid.txt",
            "FSYSTEM A/ LATLONG DEG/ ELLIPSOID GRS80/ PROJ GAUSS G 15 0 0 DEG 0 500000 0.9996/ "
            "TSYSTEM B/ PLAN METER/ SLUT/");
  ruvize::Compiled ellipsoids =
      CompileWithin(dir.File("grid.txt"), {dir.path(), fifo}, fifo);
  EXPECT_EQ(ellipsoids.error.code, 101);
  EXPECT_EQ(ellipsoids.error.explanation,
            "the ellipsoid file cannot be read: it is a named pipe, not a regular file");

  // Read as no configuration: the bare name is found beside it.
  const std::string ini = dir.File("VUROVARE.INI");
  ASSERT_TRUE(MakeFifo(ini));
  dir.Write("shift.txt", Shift);
  EXPECT_TRUE(CompileWithin("shift.txt", configuration, ini));
  EXPECT_EQ(ruvize::UnreadableFileCause(ini, false), "it is a named pipe, not a regular file");
  EXPECT_EQ(ruvize::UnreadableFileCause(dir.File("shift.txt"), false), "");
}

}  // namespace
