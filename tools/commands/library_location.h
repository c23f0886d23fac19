// Which VUROVARE.INI the library uses: the one beside the shared library the
// tool belongs to, or the one of a directory given on the command line.
#pragma once
#include <string>

// Points the library at configDirectory's VUROVARE.INI, or by default at the
// one beside the shared library; false, with the reason printed, when that
// directory is missing or its path too long for the library, or when its
// VUROVARE.INI is no regular file.
bool ChooseLibraryPath(const std::string& configDirectory);
