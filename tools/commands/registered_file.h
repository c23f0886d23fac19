// The form in which register records a description file, so that the pair
// works from any directory.
#pragma once
#include <string>

// An existing file named from the current directory or by a path: its
// absolute path. A bare name that is not there but in a search directory:
// the name, which the library searches for as it would then. Empty, with the
// reason and the directories searched printed, when there is no such file.
std::string RegisteredFileName(const std::string& file);
