// Where the library looks for a bare file name, as the tool shows and repeats
// the search: the directories in the library's order (the "SystemPath"
// directories of VUROVARE.INI, then the library's own), as absolute paths.
#pragma once
#include <string>
#include <vector>

// Empty when the library cannot list them (out of memory).
std::vector<std::string> AbsoluteSearchDirectories();

// Prints "  searched: DIR" for each to standard error.
void PrintSearchDirectories();

// The file of that bare name in the first search directory that holds it, or
// empty.
std::string FindInSearchDirectories(const std::string& name);
