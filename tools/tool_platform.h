// What the tool needs of the operating system beyond standard C++.
#pragma once
#include <cstdio>
#include <string>

// The file name of the shared library whose configuration the tool uses.
extern const char* const SharedLibraryName;

// The full path of the running executable, or empty when it cannot be found.
std::string ExecutablePath();

bool StderrIsTerminal();

// A file that appears under its name only when it is complete: written to a
// temporary file in the same directory and renamed over the target.
class AtomicFile {
 public:
  AtomicFile() = default;
  ~AtomicFile();  // discards the temporary file unless committed
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  // False, with errno set, when the temporary file cannot be made.
  bool Open(const std::string& target);
  std::FILE* stream() const { return stream_; }
  // Flushes, closes and renames; false, with errno set, when any of it fails.
  bool Commit();

 private:
  void Discard();

  std::FILE* stream_ = nullptr;
  std::string target_;
  std::string temporary_;
};
