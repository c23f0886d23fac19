// Loading and unloading a shared library, the one part of LibraryCopy that
// differs between the platforms.
#pragma once
#include <string>

// The loaded library; aborts the test program with a message when it fails.
void* LoadLibraryFile(const std::string& path);
void UnloadLibraryFile(void* handle);
void* LibrarySymbol(void* handle, const char* name);
