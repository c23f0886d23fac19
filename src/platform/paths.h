// The path rules that differ between the Windows and the Linux build. Nothing
// else in the library knows a separator, a drive or an absolute name.
#pragma once

// MaxPathSize: the longest path the platform's file functions open (MAX_PATH,
// PATH_MAX), with its NUL.
#ifdef _WIN32
inline constexpr char PathSeparator = '\\';
inline constexpr int MaxPathSize = 260;
#else
inline constexpr char PathSeparator = '/';
inline constexpr int MaxPathSize = 4096;
#endif

// Windows: a drive ("C:\DATA", "D:DATA") or a network path ("\\server");
// Linux: a leading '/'.
bool IsAbsolutePath(const char* name);

// The prefix that puts a relative name on the library's drive: the first two
// characters of configPath on Windows ("D:"), empty on Linux, where there are
// no drives. drive holds at least 3 bytes.
void LibraryDrive(const char* configPath, char* drive);

// Whether path names an existing file or directory.
bool PathExists(const char* path);
