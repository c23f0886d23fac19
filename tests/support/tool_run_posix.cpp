#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>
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
                const std::string& input, const ToolShell& shell) {
  TempDir io;
  io.Write("in", input);
  std::string command =
      "cd " + Quoted(directory) + " && " + shell.before + " " + Quoted(RUVIZE_TOOL);
  for (const std::string& argument : arguments) command += " " + Quoted(argument);
  command += " <" + Quoted(io.File("in")) + " " +
             (shell.output.empty() ? ">" + Quoted(io.File("out")) : shell.output) + " 2>" +
             Quoted(io.File("err"));
  ToolRun run;
  int status = std::system(command.c_str());
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = io.Read("out");
  run.err = io.Read("err");
  return run;
}

ToolProcess::ToolProcess(const std::string& directory, const std::vector<std::string>& arguments) {
  int in[2], out[2];
  if (pipe(in) != 0 || pipe(out) != 0) return;
  std::vector<std::string> words = {RUVIZE_TOOL};
  words.insert(words.end(), arguments.begin(), arguments.end());
  pid_ = fork();
  if (pid_ == 0) {
    dup2(in[0], 0);
    dup2(out[1], 1);
    close(in[0]), close(in[1]), close(out[0]), close(out[1]);
    if (chdir(directory.c_str()) != 0) _exit(127);
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(in[0]);
  close(out[1]);
  input_ = in[1];
  output_ = out[0];
}

ToolProcess::~ToolProcess() {
  CloseInput();
  if (output_ >= 0) close(output_);
  if (pid_ > 0 && WaitFor(0) == -1) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
}

void ToolProcess::Write(const std::string& text) {
  ASSERT_EQ(write(input_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
}

void ToolProcess::CloseInput() {
  if (input_ >= 0) close(input_);
  input_ = -1;
}

std::string ToolProcess::ReadLineWithin(int milliseconds) {
  std::string text;
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        until - std::chrono::steady_clock::now());
    pollfd ready{output_, POLLIN, 0};
    if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) break;
    char c;
    if (read(output_, &c, 1) != 1) break;
    text.push_back(c);
    if (c == '\n' || c == '\r') break;
  }
  return text;
}

void ToolProcess::Signal(int signal) { kill(pid_, signal); }

int ToolProcess::WaitFor(int milliseconds) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  for (;;) {
    int status = 0;
    pid_t done = waitpid(pid_, &status, WNOHANG);
    if (done == pid_) {
      pid_ = -1;
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    if (std::chrono::steady_clock::now() >= until) return -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}
