// ruvize transform --jobs: on a large input, several threads give what one
// gives, byte for byte, errors and bad lines included.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/tool_run.h"

namespace {

constexpr const char* GridDescription =
    "FSYSTEM WGS/ LATLONG DEG/ ELLIPSOID GRS80/\n"
    "PROJ GAUSS G 15 0 0 DEG 0 500000 0.9996/\n"
    "TSYSTEM GRID/ PLAN METER/ SLUT/\n";

constexpr int InputLines = 120000;  // tens of chunks

// Points over Scandinavia in several layouts, with comments, blank lines and
// every 997th line malformed; no final line feed.
std::string LargeInput() {
  std::string text;
  for (int i = 0; i < InputLines; ++i) {
    const std::string lat = std::to_string(55 + (i % 1400) * 0.01);
    const std::string lon = std::to_string(5 + (i % 2000) * 0.01);
    std::string line;
    switch (i % 7) {
      case 0: line = "# station " + std::to_string(i); break;
      case 1: line = lat + "," + lon + ",12.5,note"; break;
      case 2: line = lat + "\t" + lon + "\r"; break;
      case 3: line = lat + " " + lon + " station " + std::to_string(i); break;
      case 4: break;
      default: line = lat + " " + lon + " " + std::to_string(i % 300); break;
    }
    if (i % 997 == 996) line = "north " + lon;
    text += line;
    if (i + 1 < InputLines) text += "\n";
  }
  return text;
}

// The text with extra inserted after its first lines.
std::string Inserted(const std::string& text, int lines, const std::string& extra) {
  std::size_t at = 0;
  for (int i = 0; i < lines; ++i) at = text.find('\n', at) + 1;
  return text.substr(0, at) + extra + text.substr(at);
}

// Standard error without the note that --jobs was cut to the processors.
std::string WithoutJobsNote(const std::string& err) {
  if (!err.starts_with("ruvize: note: --jobs ")) return err;
  return err.substr(err.find('\n') + 1);
}

class RuvizeTransformJobs : public ToolTest {
 protected:
  void SetUp() override {
    ToolTest::SetUp();
    dir.Write("grid.txt", GridDescription);
    dir.Write("big.txt", LargeInput());
  }
};

TEST_F(RuvizeTransformJobs, ManyJobsGiveWhatOneGives) {
  ToolRun one = Run({"transform", "--jobs", "1", "--skip-bad", "grid.txt", "big.txt", "big.txt"});
  ASSERT_EQ(one.status, 3) << one.err;
  EXPECT_NE(one.err.find("big.txt:997: x is not a number: 'north' (passed through)\n"),
            std::string::npos);
  // Both copies of the input, each numbered from its own first line.
  EXPECT_EQ(one.err.substr(0, one.err.size() / 2), one.err.substr(one.err.size() / 2));
  for (const char* jobs : {"3", "8", "50"}) {  // 50 is more than the library's sessions
    ToolRun many = Run({"transform", "--jobs", jobs, "--skip-bad", "grid.txt", "big.txt", "big.txt"});
    EXPECT_EQ(many.status, 3) << many.err;
    EXPECT_TRUE(many.out == one.out) << "--jobs " << jobs;
    EXPECT_EQ(WithoutJobsNote(many.err), one.err) << "--jobs " << jobs;
  }
}

// Each job once took half a megabyte and a thread whatever the input needed:
// -j 100000 on a large file reached tens of gigabytes. Jobs are cut to the
// processors, with a note, and start as the input needs them.
TEST_F(RuvizeTransformJobs, AnyNumberOfJobsStaysWithinMemory) {
  // An address-space limit cannot hold a sanitized build's shadow memory.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  const ToolShell limit{};
#else
  const ToolShell limit{"ulimit -v 1048576;", ""};
#endif
  ToolRun one = Run({"transform", "--jobs", "1", "--skip-bad", "grid.txt", "big.txt"});
  ToolRun many = Run({"transform", "--jobs", "100000", "--skip-bad", "grid.txt", "big.txt"}, "",
                     limit);
  EXPECT_EQ(many.status, 3) << many.err.substr(0, 300);
  EXPECT_TRUE(many.out == one.out);
  EXPECT_TRUE(many.err.starts_with("ruvize: note: --jobs 100000 is more than the ")) << many.err;
  EXPECT_EQ(WithoutJobsNote(many.err), one.err);
}

// A file without line ends once went into memory whole, twice.
TEST_F(RuvizeTransformJobs, ALineLongerThanAMegabyteEndsTheRun) {
  dir.Write("long.txt", "59 18\n" + std::string(2 << 20, '7') + "\n59 18\n");
  for (const char* option : {"--jobs=1", "--skip-bad"}) {
    ToolRun run = Run({"transform", option, "grid.txt", "long.txt"});
    EXPECT_EQ(run.status, 1) << option;
    EXPECT_EQ(run.out, "6543920.3341 672319.9641\n");
    EXPECT_EQ(run.err, "long.txt:2: the line is longer than the 1048576 bytes a line may have\n");
  }
}

TEST_F(RuvizeTransformJobs, FirstBadLineEndsTheRunAfterTheLinesBeforeIt) {
  ToolRun one = Run({"transform", "--jobs", "1", "grid.txt", "big.txt"});
  ToolRun many = Run({"transform", "--jobs", "6", "grid.txt", "big.txt"});
  EXPECT_EQ(one.status, 1);
  EXPECT_EQ(many.status, 1);
  EXPECT_EQ(many.err, "big.txt:997: x is not a number: 'north'\n");
  EXPECT_EQ(many.err, one.err);
  EXPECT_TRUE(many.out == one.out);
  EXPECT_EQ(std::count(many.out.begin(), many.out.end(), '\n'), 996);

  // Deep in the input, long after the first chunks were written.
  dir.Write("late.txt", Inserted(dir.Read("big.txt"), 100000, "1 2 3\n1,\n"));
  ToolRun late = Run({"transform", "--jobs", "6", "--skip-bad", "grid.txt", "late.txt"});
  EXPECT_NE(late.err.find("late.txt:100002: y is empty (passed through)"),
            std::string::npos);
  ToolRun failed = Run({"transform", "--jobs", "6", "-o", "out.txt", "grid.txt", "big.txt"});
  EXPECT_EQ(failed.status, 1);
  EXPECT_FALSE(std::filesystem::exists(dir.File("out.txt")));
}

TEST_F(RuvizeTransformJobs, AnInputThatCannotBeReadComesInItsTurn) {
  ToolRun run = Run({"transform", "--jobs", "4", "--skip-bad", "-o", "out.txt", "grid.txt",
                     "big.txt", "absent.txt", "big.txt"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("ruvize: cannot open absent.txt: No such file or directory\n"),
            std::string::npos)
      << run.err;
  EXPECT_TRUE(run.err.ends_with("No such file or directory\n"));  // nothing of the last input
  EXPECT_FALSE(std::filesystem::exists(dir.File("out.txt")));

  ToolRun written = Run({"transform", "--jobs", "4", "--skip-bad", "grid.txt", "big.txt",
                         "absent.txt"});
  ToolRun whole = Run({"transform", "--jobs", "1", "--skip-bad", "grid.txt", "big.txt"});
  EXPECT_TRUE(written.out == whole.out);  // the first input in full
}

TEST_F(RuvizeTransformJobs, JobsMustBePositive) {
  for (const char* jobs : {"0", "-2", "many"}) {
    EXPECT_EQ(Run({"transform", "--jobs", jobs, "grid.txt"}).status, 2) << jobs;
  }
}

}  // namespace
