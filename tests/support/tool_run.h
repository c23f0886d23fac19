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

// How a run differs from a plain one: shell words before the tool (such as
// "ulimit -f 1;" or a command that runs it as another user), and a shell
// redirection of standard output (such as ">/dev/full") in place of
// capturing it.
struct ToolShell {
  std::string before;
  std::string output;
};

// Runs ruvize with arguments in directory, with input as standard input.
ToolRun RunTool(const std::string& directory, const std::vector<std::string>& arguments,
                const std::string& input = "", const ToolShell& shell = {});

// ruvize running on pipes, for tests that feed it slowly, time it or signal it.
class ToolProcess {
 public:
  ToolProcess(const std::string& directory, const std::vector<std::string>& arguments);
  ~ToolProcess();  // kills it if it still runs
  ToolProcess(const ToolProcess&) = delete;
  ToolProcess& operator=(const ToolProcess&) = delete;

  void Write(const std::string& text);
  void CloseInput();
  // What it writes to standard output up to its first line end (LF or CR),
  // or what came within milliseconds.
  std::string ReadLineWithin(int milliseconds);
  void Signal(int signal);
  // The exit status, 128 + the signal that ended it, or -1 when it still runs
  // after milliseconds.
  int WaitFor(int milliseconds);

 private:
  int pid_ = -1;
  int input_ = -1;
  int output_ = -1;
};

// A directory with an ellipsoid file, in which the tool runs with
// --config-dir pointing at it.
class ToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.Write("TFELLIPS.TXT", "/* Global\nGRS80 6378137 298.257222101\nWGS84 6378137 298.257223563\n");
  }
  std::vector<std::string> WithConfig(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), {"--config-dir", dir.path()});
    return arguments;
  }
  ToolRun Run(const std::vector<std::string>& arguments, const std::string& input = "",
              const ToolShell& shell = {}) {
    return RunTool(dir.path(), WithConfig(arguments), input, shell);
  }
  TempDir dir;
};
