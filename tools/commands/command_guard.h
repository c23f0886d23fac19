// The last guard of the tool: nothing a command throws ends the process by
// an abort.
#pragma once
#include <functional>

// The command's exit status; for an exception it lets out, status 1 after
// "ruvize: out of memory" (std::bad_alloc) or the exception's own text.
int RunGuarded(const std::function<int()>& command);
