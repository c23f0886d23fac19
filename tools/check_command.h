// ruvize check: a description's systems and chain in readable form.
#pragma once
#include <string>

int RunCheck(const std::string& description);
