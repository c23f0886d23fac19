// Running the built ruvize tool as a user would, in a directory of the test's
// that is also its configuration directory.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/temp_dir.h"

struct ToolRun {
  int status = -1;  // the exit status
  std::string out;
  std::string err;
};

// Runs ruvize with arguments in directory, with input as standard input.
ToolRun RunTool(const std::string& directory, const std::vector<std::string>& arguments,
                const std::string& input = "");

// A directory with an ellipsoid file, in which the tool runs with
// --config-dir pointing at it.
class ToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.Write("TFELLIPS.TXT", "/* Global\nGRS80 6378137 298.257222101\nWGS84 6378137 298.257223563\n");
  }
  ToolRun Run(std::vector<std::string> arguments, const std::string& input = "") {
    arguments.insert(arguments.begin(), {"--config-dir", dir.path()});
    return RunTool(dir.path(), arguments, input);
  }
  TempDir dir;
};
