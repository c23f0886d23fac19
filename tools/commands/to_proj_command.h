// ruvize to-proj: a description as the PROJ pipeline that does the same.
#pragma once
#include <string>

int RunToProj(const std::string& description, bool json);
