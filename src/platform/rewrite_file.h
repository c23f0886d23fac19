// Replacing a file's contents so that a failure at any point leaves the old
// file whole: the new contents go to a temporary file in the same directory,
// which then takes the old one's place in one rename.
#pragma once
#include <cstddef>

// 1, or 0 when the file could not be replaced (the old one, if any, unchanged).
int RewriteFile(const char* path, const char* data, std::size_t size);
