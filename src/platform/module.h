// The library's own file, from which the configuration file's place follows.
#pragma once
#include <cstdint>

// Called by the loader hook at every notification.
void RecordModuleHandle(void* handle);

#ifdef _WIN32
// The handle recorded last, which also finds the library's resources; null
// before the first notification (and so the program's own module).
void* RecordedModuleHandle();
#endif

// The full path of the loaded library file (of the executable when the library
// is linked statically) into buffer: at most size - 1 characters, terminated.
// Returns the length copied, size when the path was cut, 0 when it is unknown.
uint32_t GetModulePath(char* buffer, uint32_t size);

// Makes GetModulePath report path instead of the module's own file; for the
// command-line tool, which links the library statically and chooses which
// library's configuration it uses. Null restores the module's own file; a
// path too long for the platform leaves the module's path unknown.
void OverrideModulePath(const char* path);
