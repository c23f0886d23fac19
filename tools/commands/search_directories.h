// The directories the library searches for a bare file name, in its order:
// the "SystemPath" directories of VUROVARE.INI, then the library's own.
#pragma once
#include <string>
#include <vector>

// Empty when the library cannot list them (out of memory).
std::vector<std::string> SearchDirectories();

// Prints "  searched: DIR" for each to standard error.
void PrintSearchDirectories();

// The file of that bare name in the first search directory that holds it, or
// empty.
std::string FindInSearchDirectories(const std::string& name);
