// Running the built ruvize tool as a user would, in a directory of the test's.
#pragma once
#include <string>
#include <vector>

struct ToolRun {
  int status = -1;  // the exit status
  std::string out;
  std::string err;
};

// Runs ruvize with arguments in directory, with input as standard input.
ToolRun RunTool(const std::string& directory, const std::vector<std::string>& arguments,
                const std::string& input = "");
