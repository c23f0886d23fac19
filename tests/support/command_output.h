// Running an installed program, such as PROJ's cct, through the shell.
#pragma once
#include <string>

// Whether the shell finds the program.
bool HaveCommand(const std::string& name);
// What the command writes to standard output.
std::string CommandOutput(const std::string& command);
