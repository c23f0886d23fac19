// ruvize help [COMMAND...], and what the parser's own errors leave unsaid
// about commands. Two hidden forms serve the build and the shell: --all prints
// every command's help (the manual page is made from it), --words the
// subcommands and options a command takes, for completion.
#pragma once
#include <CLI/CLI.hpp>

#include <string>
#include <vector>

struct HelpRequest {
  std::vector<std::string> command;
  bool all = false;
  bool words = false;
};

CLI::App* AddHelp(CLI::App& app, HelpRequest* request);

// The exit status: 0, or 2 for a command that does not exist.
int RunHelp(const CLI::App& app, const HelpRequest& request);

// The exit status of a parse error, with the unknown command named when the
// error is that none was found.
int ReportParseError(CLI::App& app, const CLI::ParseError& error);
