// The likely cause of a failed compile, read from the failing statement as the
// library shows it: the mistakes whose error codes point elsewhere.
#pragma once
#include <string>
#include <string_view>
#include <vector>

// One line per cause found; none when the statement looks right.
std::vector<std::string> LikelyCauses(std::string_view statement);
