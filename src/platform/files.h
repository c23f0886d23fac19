// Opening files the way the library needs it everywhere: a directory standing
// where a file is expected counts as a file that cannot be opened.
#pragma once
#include <cstdio>

// fopen with mode, or null when path is no openable regular file.
std::FILE* OpenRegularFile(const char* path, const char* mode = "rb");
