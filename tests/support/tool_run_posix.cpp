#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/temp_dir.h"
#include "support/tool_run.h"

namespace {

std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) {
    if (c == '\'') {
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  return quoted + "'";
}

}  // namespace

ToolRun RunTool(const std::string& directory, const std::vector<std::string>& arguments,
                const std::string& input) {
  TempDir io;
  io.Write("in", input);
  std::string command = "cd " + Quoted(directory) + " && " + Quoted(RUVIZE_TOOL);
  for (const std::string& argument : arguments) command += " " + Quoted(argument);
  command += " <" + Quoted(io.File("in")) + " >" + Quoted(io.File("out")) + " 2>" +
             Quoted(io.File("err"));
  ToolRun run;
  int status = std::system(command.c_str());
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = io.Read("out");
  run.err = io.Read("err");
  return run;
}
