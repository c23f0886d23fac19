// What the tool adds to a library error that the code alone does not say: the
// likely cause of a failed compile, the directories searched for a file not
// found.
#pragma once
#include <string_view>

// Prints "  likely: ..." and "  searched: DIR" lines to standard error;
// statement is the failing one as the library shows it, or empty.
void PrintErrorHints(int code, std::string_view statement);
