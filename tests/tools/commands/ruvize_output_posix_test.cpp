// Where ruvize's output goes wrong: a full disk or a closed standard output,
// an output file's rights, a file size limit, signals during -o, and inputs
// that stall.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "support/tool_run.h"

namespace {

constexpr const char* ShiftDescription =
    "FSYSTEM Local/ PLAN METER/ XYSUB 100 200/ TSYSTEM Grid/ PLAN METER/ SLUT/\n";

// The files of the directory whose names hold part.
int FilesNamed(const std::string& directory, const std::string& part) {
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    count += entry.path().filename().string().find(part) != std::string::npos;
  }
  return count;
}

mode_t ModeOf(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(stat(path.c_str(), &info), 0) << path;
  return info.st_mode & 07777;
}

class RuvizeOutput : public ToolTest {
 protected:
  void SetUp() override {
    ToolTest::SetUp();
    dir.Write("shift.txt", ShiftDescription);
    ASSERT_EQ(Run({"register", "A", "B", "shift.txt"}).status, 0);
  }
  // Runs the tool as the user nobody, who may enter the directory.
  ToolRun RunAsNobody(const std::vector<std::string>& arguments) {
    std::filesystem::permissions(dir.path(), std::filesystem::perms(0755));
    return Run(arguments, "1 2\n", {"setpriv --reuid=nobody --regid=nogroup --clear-groups", ""});
  }
};

// Each once exited 0 with nothing written; transform said so twice.
TEST_F(RuvizeOutput, EveryCommandFailsWhenItsOutputCannotBeWritten) {
  const std::vector<std::string> commands[] = {
      {"ellipsoids"},        {"pairs"},
      {"systems"},           {"check", "shift.txt"},
      {"to-proj", "shift.txt"}, {"to-proj", "--json", "shift.txt"},
      {"transform", "shift.txt"}, {"help"},
      {"--version"},         {"help", "transform"},
      {"transform", "--help"}, {"check", "--help"},
  };
  for (const char* output : {">/dev/full", ">&-"}) {
    for (const auto& command : commands) {
      ToolRun run = Run(command, "1 2\n", {"", output});
      EXPECT_EQ(run.status, 1) << command.front() << " " << output;
      const std::size_t said = run.err.find("cannot write the output: ");
      EXPECT_NE(said, std::string::npos) << run.err;
      EXPECT_EQ(run.err.find("cannot write the output: ", said + 1), std::string::npos)
          << "said twice: " << run.err;
    }
  }
}

// As every Unix filter ends, cct too: quietly, by the signal.
TEST_F(RuvizeOutput, AClosedPipeEndsTheRunQuietlyBySigpipe) {
  std::string many;
  for (int i = 0; i < 200000; ++i) many += "1 2\n";
  dir.Write("many.txt", many);
  const std::string command = "cd '" + dir.path() + "' && bash -c '" + RUVIZE_TOOL +
                              " --config-dir . transform shift.txt many.txt 2>err.txt | head -c 1 "
                              ">/dev/null; echo ${PIPESTATUS[0]} >status.txt'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_EQ(dir.Read("status.txt"), "141\n");
  EXPECT_EQ(dir.Read("err.txt"), "");
}

TEST_F(RuvizeOutput, AnOutputFileKeepsItsModeAndAPipeStaysAPipe) {
  dir.Write("private.txt", "old\n");
  std::filesystem::permissions(dir.File("private.txt"), std::filesystem::perms(0600));
  ToolRun run = Run({"transform", "-o", "private.txt", "shift.txt"}, "1 2\n");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(dir.Read("private.txt"), "101.0000 202.0000\n");
  EXPECT_EQ(ModeOf(dir.File("private.txt")), 0600u);

  // Written into, as /dev/stdout would be, never renamed over (as root that
  // would replace a device). Opened first, so that the tool's open finds a
  // reader and a rename could not keep this end from seeing what happened.
  const std::string pipe = dir.File("pipe");
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  ToolRun piped = Run({"transform", "-o", "pipe", "shift.txt"}, "1 2\n");
  EXPECT_EQ(piped.status, 0) << piped.err;
  char text[64] = {};
  EXPECT_EQ(read(reader, text, sizeof text - 1), 18);
  EXPECT_STREQ(text, "101.0000 202.0000\n");
  close(reader);
  EXPECT_TRUE(std::filesystem::is_fifo(pipe));
}

// The target was replaced when its directory allowed it, whatever the
// target's own rights.
TEST_F(RuvizeOutput, AnOutputFileThisUserMayNotWriteIsRefused) {
  if (geteuid() != 0) GTEST_SKIP() << "acting as the user nobody needs root";
  dir.Write("theirs.txt", "kept\n");
  std::filesystem::permissions(dir.File("theirs.txt"), std::filesystem::perms(0644));
  ASSERT_EQ(chown(dir.path().c_str(), 65534, 65534), 0);
  ToolRun run = RunAsNobody({"transform", "-o", "theirs.txt", "shift.txt"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("cannot create theirs.txt: Permission denied"), std::string::npos)
      << run.err;
  EXPECT_EQ(dir.Read("theirs.txt"), "kept\n");
}

// A file that is there but may not be read reads as an empty one: every
// listing once printed nothing and succeeded.
TEST_F(RuvizeOutput, ListingsOfFilesThisUserMayNotReadFail) {
  if (geteuid() != 0) GTEST_SKIP() << "acting as the user nobody needs root";
  std::filesystem::permissions(dir.File("VUROVARE.INI"), std::filesystem::perms(0600));
  std::filesystem::permissions(dir.File("TFELLIPS.TXT"), std::filesystem::perms(0600));
  const char* const cases[][2] = {
      {"pairs", "VUROVARE.INI"}, {"systems", "VUROVARE.INI"}, {"ellipsoids", "TFELLIPS.TXT"}};
  for (const auto& [command, file] : cases) {
    ToolRun run = RunAsNobody({command});
    EXPECT_EQ(run.status, 1) << command;
    EXPECT_EQ(run.err, "ruvize: cannot read " + dir.File(file) + ": Permission denied\n");
  }
}

// Once killed by SIGXFSZ with no message and the temporary file left.
TEST_F(RuvizeOutput, AFileSizeLimitFailsTheWriteAndLeavesNoTemporaryFile) {
  std::string big;
  for (int i = 0; i < 20000; ++i) big += "1 2\n";
  dir.Write("big.txt", big);
  ToolRun transform = Run({"transform", "-o", "out.txt", "shift.txt", "big.txt"}, "",
                          {"ulimit -f 100;", ""});
  EXPECT_EQ(transform.status, 1);
  EXPECT_NE(transform.err.find("cannot write out.txt: File too large"), std::string::npos)
      << transform.err;
  EXPECT_FALSE(std::filesystem::exists(dir.File("out.txt")));

  dir.Write("VUROVARE.INI", dir.Read("VUROVARE.INI") + std::string(100000, ';') + "\r\n");
  ToolRun reg = Run({"register", "C", "D", "shift.txt"}, "", {"ulimit -f 100;", ""});
  EXPECT_EQ(reg.status, 1);
  EXPECT_NE(reg.err.find("error 11"), std::string::npos) << reg.err;
  EXPECT_EQ(FilesNamed(dir.path(), "tmp"), 0);
  EXPECT_EQ(FilesNamed(dir.path(), "rewrite"), 0);
}

TEST_F(RuvizeOutput, AnInterruptDuringOutputRemovesTheTemporaryFile) {
  for (int signal : {SIGINT, SIGTERM}) {
    ToolProcess tool(dir.path(), WithConfig({"transform", "-o", "out.txt", "shift.txt"}));
    tool.Write("1 2\n");
    for (int i = 0; i < 200 && FilesNamed(dir.path(), "out.txt.rewrite-") == 0; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_EQ(FilesNamed(dir.path(), "out.txt.rewrite-"), 1);
    tool.Signal(signal);
    EXPECT_EQ(tool.WaitFor(5000), 128 + signal);
    EXPECT_EQ(FilesNamed(dir.path(), "out.txt"), 0) << signal;
  }
}

// The run once ended only with its input, and a stalled producer kept it
// forever; output came in 256 KiB pieces or at the end.
TEST_F(RuvizeOutput, TransformStopsAtItsFirstErrorAndKeepsUpWithALiveInput) {
  ToolProcess failing(dir.path(), WithConfig({"transform", "-j2", "shift.txt"}));
  failing.Write("x y\n" + std::string(300000, '\n'));
  EXPECT_EQ(failing.WaitFor(5000), 1) << "still waiting for the input to end";

  ToolProcess live(dir.path(), WithConfig({"transform", "shift.txt"}));
  live.Write("1 2\n");
  EXPECT_EQ(live.ReadLineWithin(2000), "101.0000 202.0000\n");
  live.Write("3 4\r");
  EXPECT_EQ(live.ReadLineWithin(2000), "103.0000 204.0000\r");
  live.CloseInput();
  EXPECT_EQ(live.WaitFor(5000), 0);
}

}  // namespace
