// Which VUROVARE.INI the library uses: the one beside the shared library the
// tool belongs to, or the one of a directory given on the command line.
#pragma once
#include <string>

// The shared library's path as the library should see it; false, with the
// reason printed, when configDirectory is no directory.
bool ChooseLibraryPath(const std::string& configDirectory, std::string* libraryPath);
