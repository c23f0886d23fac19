// What the tool needs of the operating system beyond standard C++.
#pragma once
#include <cstdio>
#include <string>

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

// A file that appears under its name only when it is complete: written to a
// temporary file in the same directory and renamed over the target, whose
// mode (and owner, where this user may set it) it keeps. A target this user
// may not write is refused; one that is no regular file is written directly.
class AtomicFile {
 public:
  AtomicFile() = default;
  ~AtomicFile();  // discards the temporary file unless committed
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  // False, with errno set, when the target is refused or the temporary file
  // cannot be made.
  bool Open(const std::string& target);
  std::FILE* stream() const { return stream_; }
  // Starts putting on disk what has been flushed to the stream so far, so
  // that Commit, which waits until the whole file is there, waits for its
  // last part alone. A hint: Commit reports what could not be written.
  void StartWriteBack();
  // Flushes, closes and renames; false, with errno set, when any of it fails.
  bool Commit();

 private:
  void Discard();

  std::FILE* stream_ = nullptr;
  std::string target_;
  std::string temporary_;
  bool direct_ = false;
};
