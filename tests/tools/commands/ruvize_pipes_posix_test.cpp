// Paths that are no regular files, as a hostile or careless user gives them:
// a named pipe that nobody writes to (once waited on forever) wherever the
// tool reads or writes a file, a device, a directory; and the pipes a
// description may come through.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/fifo.h"
#include "support/tool_run.h"

namespace {

constexpr const char* ShiftDescription =
    "FSYSTEM Local/ PLAN METER/ XYSUB 100 200/ TSYSTEM Grid/ PLAN METER/ SLUT/\n";

// Each run is cut off after a few seconds: a hang fails with 124.
const ToolShell WithinTime{"timeout -k 1 5", ""};

class RuvizePipes : public ToolTest {
 protected:
  void SetUp() override {
    ToolTest::SetUp();
    dir.Write("shift.txt", ShiftDescription);
    dir.Write("points.txt", "1 2\n");
  }
};

TEST_F(RuvizePipes, ANamedPipeNobodyWritesToIsRefusedAtOnce) {
  ASSERT_TRUE(MakeFifo(dir.File("pipe")));
  std::filesystem::create_directory(dir.File("folder"));
  struct Case {
    std::vector<std::string> arguments;
    std::string message;
  };
  const Case cases[] = {
      {{"check", "pipe"}, "meaning: the description cannot be read: it is a named pipe that no "
                          "program writes to\n"},
      {{"to-proj", "./pipe"}, "it is a named pipe that no program writes to"},
      {{"transform", "./pipe", "points.txt"}, "it is a named pipe that no program writes to"},
      {{"check", "folder"}, "meaning: the description cannot be read: it is a directory\n"},
      {{"check", "/dev/zero"}, "meaning: the description cannot be read: it is a device, not a "
                               "file\n"},
      {{"transform", "-o", "pipe", "shift.txt", "points.txt"},
       "ruvize: cannot create pipe: it is a named pipe that no program reads from\n"},
  };
  for (const Case& c : cases) {
    ToolRun run = Run(c.arguments, "", WithinTime);
    EXPECT_EQ(run.status, 1) << c.arguments.front() << " " << c.arguments[1];
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
  // Points from a pipe with no writer are an input that has ended.
  ToolRun points = Run({"transform", "shift.txt", "points.txt", "pipe"}, "", WithinTime);
  EXPECT_EQ(points.status, 0) << points.err;
  EXPECT_EQ(points.out, "101.0000 202.0000\n");
}

TEST_F(RuvizePipes, TheConfigurationFilesMustBeRegularFiles) {
  const std::string catalogue = dir.File("TFELLIPS.TXT");
  std::filesystem::remove(catalogue);
  ASSERT_TRUE(MakeFifo(catalogue));
  for (const std::vector<std::string>& command :
       {std::vector<std::string>{"ellipsoids"}, {"ellipsoids", "add", "G", "X", "6378137", "300"},
        {"ellipsoids", "remove", "GRS80"}}) {
    ToolRun run = Run(command, "", WithinTime);
    EXPECT_EQ(run.status, 1) << command.size();
    EXPECT_EQ(run.err,
              "ruvize: cannot read " + catalogue + ": it is a named pipe, not a regular file\n");
  }
  std::filesystem::remove(catalogue);
  ASSERT_TRUE(MakeFifo(dir.File("VUROVARE.INI")));
  for (const char* command : {"pairs", "systems", "ellipsoids"}) {
    ToolRun run = Run({command}, "", WithinTime);
    EXPECT_EQ(run.status, 1) << command;
    EXPECT_EQ(run.err, "ruvize: cannot read the configuration " + dir.File("VUROVARE.INI") +
                           ": it is a named pipe, not a regular file\n");
  }
  EXPECT_EQ(Run({"register", "A", "B", "shift.txt"}, "", WithinTime).status, 1);
  std::filesystem::remove(dir.File("VUROVARE.INI"));
  std::filesystem::create_directory(dir.File("VUROVARE.INI"));
  ToolRun directory = Run({"pairs"}, "", WithinTime);
  EXPECT_EQ(directory.status, 1);
  EXPECT_NE(directory.err.find("VUROVARE.INI: it is a directory\n"), std::string::npos)
      << directory.err;
}

TEST_F(RuvizePipes, ADescriptionComesThroughAPipeWhileAProgramWritesToIt) {
  ToolRun standardInput = Run({"transform", "-", "points.txt"}, ShiftDescription, WithinTime);
  EXPECT_EQ(standardInput.status, 0) << standardInput.err;
  EXPECT_EQ(standardInput.out, "101.0000 202.0000\n");
  EXPECT_EQ(Run({"check", "-"}, ShiftDescription, WithinTime).status, 0);

  // A writer that holds the pipe before the tool opens it (reading and
  // writing, which does not wait for a reader), and writes a moment later.
  ASSERT_TRUE(MakeFifo(dir.File("pipe")));
  ToolRun named = Run({"transform", "pipe", "points.txt"}, "",
                      {"{ (sleep 1; cat shift.txt) 1<>pipe & } ; timeout -k 1 5", ""});
  EXPECT_EQ(named.status, 0) << named.err;
  EXPECT_EQ(named.out, "101.0000 202.0000\n");

  ToolRun both = Run({"transform", "-"}, ShiftDescription, WithinTime);
  EXPECT_EQ(both.status, 2);
  EXPECT_NE(both.err.find("the description comes from standard input: give the points as files"),
            std::string::npos)
      << both.err;
}

}  // namespace
