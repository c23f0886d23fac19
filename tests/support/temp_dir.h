// A temporary directory for one test, removed with everything in it.
#pragma once
#include <string>

#include "platform/paths.h"

// name with each '/' replaced by the platform's separator.
std::string NativePath(std::string name);

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  // name may use '/' between its parts, whatever the platform's separator.
  std::string File(const std::string& name) const;
  // Writes contents byte for byte; returns the file's path.
  std::string Write(const std::string& name, const std::string& contents) const;
  std::string Read(const std::string& name) const;
  // Makes a chain of directories whose File() is length characters long (at
  // least this one's path and two more); returns its name for File and Write.
  std::string Deep(std::size_t length) const;

 private:
  std::string path_;
};
