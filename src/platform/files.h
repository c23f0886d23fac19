// Opening files the way the library needs it everywhere: only a regular file
// counts as a file, and no open ever waits (for a writer to a named pipe, or
// on a device).
#pragma once
#include <cstdio>

// The regular file at path opened with mode; null when path is no regular
// file that can be opened.
std::FILE* OpenRegularFile(const char* path, const char* mode = "rb");

// A regular file, or a pipe (standard input, a process substitution, a named
// pipe) to be read to its end while a program writes to it; *pipe says which.
// A pipe that no program opens for writing within a moment is refused, as is
// anything else.
std::FILE* OpenFileOrPipe(const char* path, bool* pipe);

// What stands at a path that was refused, for explaining the refusal.
enum class FileRefusal { None, Missing, NotReadable, Directory, Pipe, Device, Other };
FileRefusal WhyRefused(const char* path);
