// The directory of the running program, where a library linked into it, or a
// copy of the shared library loaded from beside it, reads VUROVARE.INI.
#pragma once
#include <filesystem>

std::filesystem::path ProgramDirectory();
