// ruvize check: a description's systems and chain in readable form, and on
// standard error what in it likely reads otherwise than meant.
#pragma once
#include <string>

// 0, or 1 when the description does not compile or, with strict, draws a warning.
int RunCheck(const std::string& description, bool strict);
