// What the tool needs of the operating system beyond standard C++.
#pragma once
#include <cstdio>
#include <string>
#include <string_view>

#include "ruvize.hpp"

// The file name of the shared library whose configuration the tool uses.
extern const char* const SharedLibraryName;

// The full path of the running executable, or empty when it cannot be found.
std::string ExecutablePath();

bool StderrIsTerminal();

// Whether this user may write, or read, the file or directory (false when it
// is missing).
bool MayWrite(const std::string& path);
bool MayRead(const std::string& path);

// What the tool relies on of its process: a write beyond the file size limit
// fails (with EFBIG) rather than killing it, and a standard stream that was
// closed stays unusable instead of its number going to the next file opened
// (where output meant for it would land).
void PrepareProcess();

// The processors this process may run on, at least 1.
int ProcessorCount();

// Inputs are read as their bytes arrive: a wait for more ends after waitMs,
// so that the reader can hand on the lines it has and see whether to stop.
inline constexpr int StandardInput = 0;
// The argument that stands for standard input where a command takes a file.
inline constexpr char StandardInputName[] = "-";
inline constexpr long ReadTimedOut = -2;
// A descriptor of the file opened for reading, or -1 with errno set. The
// open never waits on a device or on a named pipe with no writer; a pipe
// that no program opens for writing within a moment reads as ended. What it
// had to read to tell is in *taken, to come before the rest.
int OpenInput(const std::string& name, std::string* taken);
// The bytes read (at most size), 0 at the input's end, ReadTimedOut when
// none came within waitMs, -1 with errno set when the input cannot be read.
long ReadInput(int descriptor, char* buffer, std::size_t size, int waitMs);
void CloseInput(int descriptor);

// The text of errno's error after an open, with what ENXIO means for a
// named pipe to write to.
std::string OpenErrorText(int error);

enum class InputKind { RegularFile, Pipe, Directory, Other };
InputKind KindOfInput(int descriptor);

// Removes a temporary file when the process is interrupted (SIGINT, SIGTERM,
// SIGHUP, SIGPIPE), which then dies of the signal; one file at a time.
class InterruptCleanup {
 public:
  InterruptCleanup() = default;
  ~InterruptCleanup() { Stop(); }
  InterruptCleanup(const InterruptCleanup&) = delete;
  InterruptCleanup& operator=(const InterruptCleanup&) = delete;

  void Start(const char* temporary);
  void Stop();

 private:
  bool active_ = false;
};

// The file an output option names, which appears under its name only when it
// is complete: the library's rewrite of it, whose temporary file an
// interrupt removes.
class OutputFile {
 public:
  // False, with errno set, when the target is refused or the temporary file
  // cannot be made.
  bool Open(const std::string& target);
  // False, with errno set.
  bool Write(std::string_view text) { return file_.Write(text); }
  void StartWriteBack() { file_.StartWriteBack(); }
  // False, with errno set, when the file cannot be completed.
  bool Commit();

 private:
  // Before file_, so that it stops only after file_ has removed an unfinished
  // temporary file.
  InterruptCleanup cleanup_;
  ruvize::FileRewrite file_;
};
